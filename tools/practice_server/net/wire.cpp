#include "practice_server/net/wire.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace practice {
namespace {

constexpr size_t kHeaderSize = 18;
constexpr size_t kLargestFrame = 1 << 20;

void AppendBigEndian(std::string& bytes, uint64_t value, int width) {
  for (int i = width - 1; i >= 0; --i) bytes += static_cast<char>(value >> (8 * i));
}

size_t ReadBigEndian(std::string_view bytes, size_t offset, size_t width) {
  size_t value = 0;
  for (const unsigned char byte : bytes.substr(offset, width)) value = value << 8 | byte;
  return value;
}

const unsigned char* In(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Out(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string ToBase64(std::string_view bytes) {
  std::string text(bytes.size() / 3 * 4 + 5, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int size = EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size()));
  // OpenSSL counts the padding as bytes.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  if (size < padding) return {};
  bytes.resize(size - padding);
  return bytes;
}

std::optional<std::string> Transform(const Cipher& cipher, std::string_view input, bool encrypt) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string output(input.size() + 16, '\0');
  int body = 0;
  int tail = 0;
  if (!EVP_CipherInit(context.get(), EVP_aes_128_cbc(), In(cipher.key), In(cipher.iv), encrypt) ||
      !EVP_CipherUpdate(context.get(), Out(output), &body, In(input),
                        static_cast<int>(input.size())) ||
      !EVP_CipherFinal(context.get(), Out(output) + body, &tail)) {
    return {};
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string EncodeFrame(const Frame& frame, int64_t unixMs) {
  std::string bytes;
  AppendBigEndian(bytes, kHeaderSize + frame.payload.size(), 4);
  AppendBigEndian(bytes, static_cast<uint16_t>(frame.type), 2);
  AppendBigEndian(bytes, unixMs, 8);
  AppendBigEndian(bytes, 0, 4);
  return bytes + frame.payload;
}

std::optional<Frame> FrameReader::Next() {
  if (buffer.size() < kHeaderSize) return {};
  const size_t total = ReadBigEndian(buffer, 0, 4);
  const size_t block = ReadBigEndian(buffer, 14, 4);
  broken = total > kLargestFrame || total < kHeaderSize + block;
  if (broken || buffer.size() < total) return {};
  Frame frame{static_cast<FrameType>(ReadBigEndian(buffer, 4, 2)),
              buffer.substr(kHeaderSize, total - kHeaderSize - block)};
  buffer.erase(0, total);
  return frame;
}

std::string Cipher::KeyPayload() const {
  std::string scrambled = key;
  std::reverse(scrambled.begin() + 1, scrambled.end() - 1);
  return ToBase64(scrambled);
}

std::string Cipher::Encrypt(std::string_view plain) const {
  return ToBase64(Transform(*this, plain, true).value());
}

std::optional<std::string> Cipher::Decrypt(std::string_view payload) const {
  const auto bytes = FromBase64(payload);
  return bytes ? Transform(*this, *bytes, false) : std::nullopt;
}

}  // namespace practice
