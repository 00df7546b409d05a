#include "core/net/data_encrypt.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "core/net/base64.h"
#include "core/net/wire_error.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"

namespace quorvel {
namespace {

constexpr size_t kBlockSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const EVP_CIPHER* CipherFor(std::string_view key) {
  if (key.size() == 16) return EVP_aes_128_cbc();
  if (key.size() == 24) return EVP_aes_192_cbc();
  if (key.size() == 32) return EVP_aes_256_cbc();
  throw WireError("密钥长度无效");
}

const uint8_t* Bytes(std::string_view text) {
  return reinterpret_cast<const uint8_t*>(text.data());
}

std::string Transform(Direction direction, std::string_view input, std::string_view key,
                      std::string_view iv) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::string output(input.size() + kBlockSize, '\0');
  auto* const out = reinterpret_cast<uint8_t*>(output.data());
  int body = 0;
  int tail = 0;
  if (!context ||
      !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, Bytes(key), Bytes(iv),
                         static_cast<int>(direction)) ||
      !EVP_CipherUpdate(context.get(), out, &body, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), out + body, &tail)) {
    ERR_clear_error();
    throw WireError(direction == Direction::Encrypt ? "加密失败" : "解密失败");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

DataEncrypt::DataEncrypt(std::string iv) : iv(std::move(iv)) {
  if (this->iv.size() != kBlockSize) throw std::invalid_argument("初始向量须为 16 字节");
}

std::string DataEncrypt::Encrypt(std::string_view plain) const {
  return EncodeBase64(Transform(Direction::Encrypt, plain, RequireKey("key 不存在，无法加密"), iv));
}

std::string DataEncrypt::Decrypt(std::string_view base64) const {
  const std::optional<std::string> bytes = DecodeBase64(base64);
  if (!bytes) throw WireError("数据不是 Base64");
  LogDebug("解密数据   :{} 字节", bytes->size());
  return Transform(Direction::Decrypt, *bytes, RequireKey("key 不存在，无法解密"), iv);
}

void DataEncrypt::DecryptKeyVM(std::string_view scrambled) {
  std::optional<std::string> bytes = DecodeBase64(scrambled);
  if (!bytes || bytes->size() < 2) throw WireError("密钥帧无效");
  std::reverse(bytes->begin() + 1, bytes->end() - 1);
  LogDebug("密钥   :已更新");
  const std::lock_guard lock(mutex);
  key = std::move(bytes);
}

std::optional<std::string> DataEncrypt::GetKey() const {
  const std::lock_guard lock(mutex);
  return key;
}

void DataEncrypt::KeyReset() {
  const std::lock_guard lock(mutex);
  key.reset();
}

std::string DataEncrypt::RequireKey(const char* complaint) const {
  if (std::optional<std::string> current = GetKey()) return *current;
  throw MissingObject(complaint);
}

}  // namespace quorvel
