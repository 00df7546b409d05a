#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The cipher of data frames: AES-CBC under the key that the server sends after each connect, as
// Base64. A key is only ever replaced, so it outlives its connection. Safe on any thread.
class DataEncrypt {
 public:
  // The initialisation vector is 16 bytes, fixed, and shared with the server.
  explicit DataEncrypt(std::string iv);

  // Both throw MissingObject before the first key, and WireError for a key of a length that AES
  // refuses or a text that does not decrypt.
  std::string Encrypt(std::string_view plain) const;
  std::string Decrypt(std::string_view base64) const;

  // Takes the key from the text of a session-key frame. Throws WireError and keeps the old key if
  // the text holds none.
  void DecryptKeyVM(std::string_view scrambled);
  // None before the first key, and again after a reset.
  std::optional<std::string> GetKey() const;
  void KeyReset();

 private:
  std::string RequireKey(const char* complaint) const;

  const std::string iv;
  mutable std::mutex mutex;
  std::optional<std::string> key;
};

}  // namespace quorvel
