#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Frames and their cipher, written apart from the client's so that each checks the other.
namespace practice {

enum class FrameType : uint16_t { kData = 0, kSessionKey = 1, kHeartbeat = 99 };

struct Frame {
  FrameType type;
  std::string payload;
};

std::string EncodeFrame(const Frame& frame, int64_t unixMs);

// Cuts a stream of bytes into frames.
class FrameReader {
 public:
  void Append(std::string_view bytes) { buffer += bytes; }
  std::optional<Frame> Next();
  // A header held impossible lengths; nothing more can be read.
  bool IsBroken() const { return broken; }

 private:
  std::string buffer;
  bool broken = false;
};

// AES-128-CBC inside Base64. The key and the vector have 16 characters each.
struct Cipher {
  // The payload of the frame that tells the client the key.
  std::string KeyPayload() const;
  std::string Encrypt(std::string_view plain) const;
  std::optional<std::string> Decrypt(std::string_view payload) const;

  std::string key;
  std::string iv;
};

}  // namespace practice
