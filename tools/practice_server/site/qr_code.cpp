/*
 * Draws a QR code as a greyscale PNG: QrCodePng scales the modules to rows of pixels, and GreyPng
 * compresses them and wraps them in chunks.
 */
#include "practice_server/site/qr_code.h"

#include <qrencode.h>
#include <zlib.h>

#include <memory>

namespace practice {
namespace {

std::string BigEndian(size_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

const Bytef* Bytes(const std::string& text) { return reinterpret_cast<const Bytef*>(text.data()); }

std::string Chunk(const char* type, const std::string& content) {
  const std::string body = type + content;
  // The length counts the content alone, but the checksum covers the type as well.
  return BigEndian(content.size()) + body + BigEndian(crc32_z(0, Bytes(body), body.size()));
}

// Each of `rows` is a filter byte and then `size` grey levels.
std::string GreyPng(const std::string& rows, int size) {
  uLongf packedSize = compressBound(rows.size());
  std::string packed(packedSize, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, Bytes(rows), rows.size());
  // compress has replaced the capacity in packedSize with the length really used.
  packed.resize(packedSize);
  const std::string eightBitGrey = {8, 0, 0, 0, 0};
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", BigEndian(size) + BigEndian(size) + eightBitGrey) +
         Chunk("IDAT", packed) + Chunk("IEND", "");
}

}  // namespace

std::optional<std::string> QrCodePng(const std::string& data, int size, int margin) {
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeString8bit(data.c_str(), 0, QR_ECLEVEL_M), QRcode_free);
  // Modules get a whole number of pixels: 280 pixels with a margin of 8 leave 264, so a code 25
  // wide has scale 10. The 30 pixels left over become edges of 15.
  const int scale = code ? (size - 2 * margin) / code->width : 0;
  if (scale < 1) return {};

  const int side = scale * code->width;
  const int edge = (size - side) / 2;
  std::string rows;
  for (int y = -edge; y < size - edge; ++y) {
    rows += '\0';
    for (int x = -edge; x < size - edge; ++x) {
      const bool isInside = x >= 0 && y >= 0 && x < side && y < side;
      // The lowest bit of a module's byte says whether it is dark.
      rows += isInside && code->data[y / scale * code->width + x / scale] & 1 ? '\0' : '\xff';
    }
  }
  return GreyPng(rows, size);
}

}  // namespace practice
