#include "device/voice/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <new>

namespace quorvel {
namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

void Connect(z_stream& stream, std::string_view input, std::string& output) {
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = input.size();
  stream.next_out = reinterpret_cast<Bytef*>(output.data());
  stream.avail_out = output.size();
}

}  // namespace

std::string pressBytesArray(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  std::string pressed(deflateBound(&stream, bytes.size()), '\0');
  Connect(stream, bytes, pressed);
  deflate(&stream, Z_FINISH);
  pressed.resize(stream.total_out);
  deflateEnd(&stream);
  return pressed;
}

std::optional<std::string> depressBytesArray(std::string_view bytes, size_t limit) {
  std::string content(limit, '\0');
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) return {};
  Connect(stream, bytes, content);
  const bool complete = inflate(&stream, Z_FINISH) == Z_STREAM_END;
  content.resize(stream.total_out);
  inflateEnd(&stream);
  if (!complete) return {};
  return content;
}

}  // namespace quorvel
