#include "core/net/frame.h"

#include <fmt/core.h>

#include "core/net/wire_error.h"

namespace quorvel {
namespace {

constexpr size_t kTypeOffset = 4;
constexpr size_t kBlockLengthOffset = 14;

void AppendBigEndian(std::string& bytes, uint64_t number, int width) {
  for (int i = width - 1; i >= 0; --i) bytes.push_back(static_cast<char>(number >> (8 * i)));
}

// Unsigned, so that a negative length reads as far too long.
uint32_t ReadBigEndian(std::string_view bytes) {
  uint32_t number = 0;
  for (const char byte : bytes) number = number << 8 | static_cast<uint8_t>(byte);
  return number;
}

}  // namespace

std::string EncodeFrame(const Frame& frame, int64_t unixMilliseconds) {
  std::string bytes;
  AppendBigEndian(bytes, kFrameHeaderSize + frame.payload.size() + frame.block.size(), 4);
  AppendBigEndian(bytes, static_cast<uint16_t>(frame.type), 2);
  AppendBigEndian(bytes, unixMilliseconds, 8);
  AppendBigEndian(bytes, frame.block.size(), 4);
  return bytes + frame.payload + frame.block;
}

void FrameCutter::Append(std::string_view bytes) {
  buffer.erase(0, consumed);
  consumed = 0;
  buffer += bytes;
}

std::optional<Frame> FrameCutter::Next() {
  const std::string_view bytes = std::string_view(buffer).substr(consumed);
  // Cutting begins once more than a header has arrived, so a frame that is a bare header waits
  // for the first byte behind it.
  if (bytes.size() <= kFrameHeaderSize) return std::nullopt;

  const size_t length = ReadBigEndian(bytes.substr(0, 4));
  const size_t blockLength = ReadBigEndian(bytes.substr(kBlockLengthOffset, 4));
  if (length < kFrameHeaderSize || length > kLargestFrame) {
    throw WireError(fmt::format("帧长度无效: {}", length));
  }
  if (blockLength > length - kFrameHeaderSize) {
    throw WireError(fmt::format("附加数据长度无效: {}", blockLength));
  }
  if (bytes.size() < length) return std::nullopt;

  consumed += length;
  const size_t blockStart = length - blockLength;
  return Frame{static_cast<FrameType>(ReadBigEndian(bytes.substr(kTypeOffset, 2))),
               std::string(bytes.substr(kFrameHeaderSize, blockStart - kFrameHeaderSize)),
               std::string(bytes.substr(blockStart, blockLength))};
}

}  // namespace quorvel
