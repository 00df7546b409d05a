#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

enum class FrameType : int16_t { Data = 0, SessionKey = 1, Heartbeat = 99 };

inline constexpr size_t kFrameHeaderSize = 18;
inline constexpr size_t kLargestFrame = 16 << 20;

// On the wire a big-endian header comes first: total length (4 bytes), type (2), the sender's Unix
// milliseconds (8) and the length of the trailing block (4).
struct Frame {
  FrameType type = FrameType::Data;
  std::string payload;
  std::string block;
};

std::string EncodeFrame(const Frame& frame, int64_t unixMilliseconds);

// Cuts the byte stream of one connection into frames.
class FrameCutter {
 public:
  void Append(std::string_view bytes);
  // None until a whole frame has arrived, and a bare header until a byte behind it has too.
  // Throws WireError for lengths that no frame can have.
  std::optional<Frame> Next();
  // Whether bytes of a frame not yet whole are held.
  bool IsMidFrame() const { return buffer.size() > consumed; }

 private:
  std::string buffer;
  size_t consumed = 0;
};

}  // namespace quorvel
