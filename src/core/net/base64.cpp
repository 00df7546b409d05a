/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, which leave the sizing of
 * buffers and the handling of padding to the caller.
 */
#include "core/net/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdint>

namespace quorvel {

std::string EncodeBase64(std::string_view bytes) {
  // Four digits for every three bytes begun, plus the NUL that OpenSSL appends: 5 bytes need 8 +
  // 1. The resize then drops the NUL.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()),
                              reinterpret_cast<const uint8_t*>(bytes.data()),
                              static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL reads "=" as a zero digit wherever it stands, and leaves the padding in its result.
  const size_t end = std::min(digits.find('='), digits.size());
  const size_t padding = digits.size() - end;
  // Padding is at most two "=" at the very end, so "Zg==" passes and "Z=g=" does not.
  if (padding > 2 || digits.find_first_not_of('=', end) != std::string::npos) return std::nullopt;
  if (digits.size() % 4 != 0) return std::nullopt;

  std::string bytes(digits.size() / 4 * 3, '\0');
  const int count = EVP_DecodeBlock(reinterpret_cast<uint8_t*>(bytes.data()),
                                    reinterpret_cast<const uint8_t*>(digits.data()),
                                    static_cast<int>(digits.size()));
  if (count != static_cast<int>(bytes.size())) return std::nullopt;
  // "Zg==" decodes to three bytes, of which the last two are padding, leaving "f".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace quorvel
