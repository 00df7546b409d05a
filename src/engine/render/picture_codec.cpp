#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#include <climits>
#include <csetjmp>
#include <cstring>

#include "engine/render/bitmap.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"

namespace quorvel {
namespace {

constexpr std::string_view kPngStart{"\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16};
constexpr std::string_view kJpegStart = "\xFF\xD8";

// Zero when the bytes end too soon.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  if (at + count > bytes.size()) return 0;
  uint32_t value = 0;
  for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

bool IsAllowedSide(uint32_t side) { return side > 0 && side <= kLargestPictureSide; }

// Walks the segments up to the frame header. Anything irregular on the way is refused, since the
// decoder might read it differently and find another size.
bool IsAllowedJpeg(std::string_view bytes) {
  if (!bytes.starts_with(kJpegStart)) return false;
  for (size_t at = kJpegStart.size(); BigEndian(bytes, at, 1) == 0xFF;) {
    const uint32_t marker = BigEndian(bytes, at + 1, 1);
    if (marker == 0xFF) {  // padding
      ++at;
      continue;
    }
    if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) return false;
    if (marker <= 0xCF && marker != 0xC4 && marker != 0xCC) {
      return IsAllowedSide(BigEndian(bytes, at + 5, 2)) &&
             IsAllowedSide(BigEndian(bytes, at + 7, 2));
    }
    at += 2 + BigEndian(bytes, at + 2, 2);
  }
  return false;
}

// The library would otherwise start its codecs on first use, without a lock.
void StartCodecs() {
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

std::optional<PictureSize> PngSize(std::string_view bytes) {
  const uint32_t width = BigEndian(bytes, 16, 4);
  const uint32_t height = BigEndian(bytes, 20, 4);
  if (!bytes.starts_with(kPngStart) || !IsAllowedSide(width) || !IsAllowedSide(height)) return {};
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

namespace {

// A PNG of 8-bit RGB or RGBA rows without interlacing or a transparent colour, which is what the
// art and most pictures are, read a row at a time: a large picture that is shrunk as it is decoded
// never lies in memory whole. Its rows are what the library's own reader gives. Other kinds, and a
// header that this reader refuses, are left to that reader; damaged rows refuse the picture.
class PngRows {
 public:
  explicit PngRows(std::string_view bytes) : bytes(bytes) {
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Warn);
    if (png) info = png_create_info_struct(png);
    isPlain = info && Start();
    isReady = isPlain;
  }

  ~PngRows() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  // False when the library's own reader is to read it, or its header is damaged.
  bool IsPlain() const { return isPlain; }
  int Width() const { return static_cast<int>(width); }
  int Height() const { return static_cast<int>(height); }

  // The next row, as RGBA; false when the data are damaged.
  bool Read(Pixel* row) {
    if (!isReady) return false;
    isReady = ReadRow(reinterpret_cast<png_bytep>(row));
    return isReady;
  }

 private:
  [[noreturn]] static void Fail(png_structp png, png_const_charp) {
    std::longjmp(png_jmpbuf(png), 1);
  }
  static void Warn(png_structp, png_const_charp) {}

  static void Take(png_structp png, png_bytep data, size_t count) {
    auto* rows = static_cast<PngRows*>(png_get_io_ptr(png));
    if (count > rows->bytes.size() - rows->at) png_error(png, "cut short");
    std::memcpy(data, rows->bytes.data() + rows->at, count);
    rows->at += count;
  }

  // Nothing here may need its destructor run: an error jumps straight back to the setjmp.
  bool Start() {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, this, Take);
    png_set_user_limits(png, kLargestPictureSide, kLargestPictureSide);
    png_read_info(png, info);
    int depth = 0;
    int type = 0;
    int interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &type, &interlace, nullptr, nullptr);
    const bool isSimple =
        depth == 8 && interlace == PNG_INTERLACE_NONE &&
        (type == PNG_COLOR_TYPE_RGB_ALPHA ||
         (type == PNG_COLOR_TYPE_RGB && !png_get_valid(png, info, PNG_INFO_tRNS)));
    if (!isSimple) return false;
    if (type == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == size_t{width} * sizeof(Pixel);
  }

  bool ReadRow(png_bytep row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_row(png, row, nullptr);
    return true;
  }

  std::string_view bytes;
  size_t at = 0;
  png_structp png = nullptr;
  png_infop info = nullptr;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  bool isPlain = false;
  bool isReady = false;  // no row was damaged
};

std::optional<Bitmap> DecodeRows(PngRows& rows) {
  Bitmap bitmap(rows.Width(), rows.Height());
  for (int y = 0; y < bitmap.height; ++y) {
    if (!rows.Read(&bitmap.At(0, y))) return std::nullopt;
  }
  return bitmap;
}

std::optional<Bitmap> DecodeRows(PngRows& rows, int width, int height) {
  if (rows.Width() == width && rows.Height() == height) return DecodeRows(rows);
  // Rows are asked for in order, each at most twice.
  std::vector<Pixel> row(static_cast<size_t>(rows.Width()));
  int read = -1;
  bool failed = false;
  const auto rowAt = [&](int y) -> const Pixel* {
    while (read < y && !failed) {
      failed = !rows.Read(row.data());
      ++read;
    }
    return row.data();
  };
  Bitmap bitmap = Bitmap::ResizedRows(rows.Width(), rows.Height(), rowAt, width, height);
  if (failed) return std::nullopt;
  return bitmap;
}

Surface DecodeSurface(std::string_view bytes) {
  const bool isPng = PngSize(bytes).has_value();
  if (bytes.size() > INT_MAX || !(isPng || IsAllowedJpeg(bytes))) return nullptr;
  StartCodecs();
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                      SDL_RWclose);
  return Surface(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

}  // namespace

std::optional<Bitmap> DecodePicture(std::string_view bytes) {
  if (PngSize(bytes)) {
    if (PngRows rows(bytes); rows.IsPlain()) return DecodeRows(rows);
  }
  Bitmap bitmap = ToBitmap(DecodeSurface(bytes));
  if (bitmap.IsEmpty()) return std::nullopt;
  return bitmap;
}

std::optional<Bitmap> DecodePicture(std::string_view bytes, int width, int height) {
  if (PngSize(bytes)) {
    if (PngRows rows(bytes); rows.IsPlain()) return DecodeRows(rows, width, height);
  }
  Bitmap bitmap = ToBitmap(DecodeSurface(bytes), width, height);
  if (bitmap.IsEmpty()) return std::nullopt;
  return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
  if (bitmap.IsEmpty()) return {};
  StartCodecs();
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
      bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
  return bytes;
}

}  // namespace quorvel
