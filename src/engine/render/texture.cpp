#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stop_token>

#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/base/resources.h"
#include "engine/base/task_pool.h"

namespace quorvel {
namespace {

std::atomic<uint64_t> lastId;

// Filtering mixes in the colour of clear pixels, which is mostly black. Giving them the colour of
// their most solid neighbour keeps edges from darkening.
void BleedIntoClearPixels(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    const Pixel* above = &bitmap.At(0, std::max(y - 1, 0));
    const Pixel* below = &bitmap.At(0, std::min(y + 1, bitmap.height - 1));
    Pixel* row = &bitmap.At(0, y);
    for (int x = 0; x < bitmap.width; ++x) {
      if (row[x].a != 0) continue;
      Pixel best = row[x];
      for (int near = std::max(x - 1, 0); near <= std::min(x + 1, bitmap.width - 1); ++near) {
        if (above[near].a > best.a) best = above[near];
        if (row[near].a > best.a) best = row[near];
        if (below[near].a > best.a) best = below[near];
      }
      row[x] = {best.r, best.g, best.b, 0};
    }
  }
}

PictureSize LevelSize(PictureSize size, int level) {
  return {std::max(size.width >> level, 1), std::max(size.height >> level, 1)};
}

// The picture halved `level` times, ready to be filtered.
Bitmap Prepared(Bitmap picture, PictureSize size, int level) {
  if (level > 0) {
    const PictureSize shrunk = LevelSize(size, level);
    picture = picture.Resized(shrunk.width, shrunk.height);
  }
  BleedIntoClearPixels(picture);
  return picture;
}

// The same from a file's bytes, which are shrunk as they are decoded. None if they cannot be read.
std::optional<Bitmap> DecodePrepared(std::string_view bytes, PictureSize size, int level) {
  const PictureSize shrunk = LevelSize(size, level);
  std::optional<Bitmap> decoded =
      level > 0 ? DecodePicture(bytes, shrunk.width, shrunk.height) : DecodePicture(bytes);
  if (decoded) BleedIntoClearPixels(*decoded);
  return decoded;
}

std::optional<Bitmap> DecodeFile(const std::filesystem::path& file) {
  return DecodePicture(ReadFile(file).value_or(""));
}

// Two, so that one slow file holds up no other picture. At exit at most the decodes under way are
// waited for.
TaskPool& Decoders() {
  static TaskPool pool(2);
  return pool;
}

}  // namespace

// One decode on its way, shared by the texture and the pool: whoever lets it go last frees it. Once
// it is asked to stop, whoever sees that drops its picture.
struct Texture::Decoding {
  enum class State { Queued, Running, Done };

  explicit Decoding(int level) : level(level) {}

  // Marks it under way, unless it was let go before it started.
  bool Begin() {
    const std::lock_guard lock(mutex);
    if (stop.stop_requested()) return false;
    state = State::Running;
    return true;
  }

  void Finish(std::optional<Bitmap> decoded) {
    const std::lock_guard lock(mutex);
    if (!stop.stop_requested()) result = std::move(decoded);
    state = State::Done;
    isDone.notify_all();
  }

  // The picture, or none if it could not be read; waits for the rest of the work. Nothing if it was
  // let go, or has not started, which would take no less time than decoding it at once.
  std::optional<std::optional<Bitmap>> Take() {
    std::unique_lock lock(mutex);
    if (state == State::Queued) stop.request_stop();
    isDone.wait(lock, [this] { return state == State::Done || stop.stop_requested(); });
    if (stop.stop_requested()) return std::nullopt;
    return std::move(result);
  }

  void LetGo() {
    const std::lock_guard lock(mutex);
    stop.request_stop();
    result.reset();
  }

  bool IsUnderWay() {
    const std::lock_guard lock(mutex);
    return state != State::Done && !stop.stop_requested();
  }

  const int level;
  // A window waits for it. Only the main thread reads and writes it.
  bool isKept = false;
  std::stop_source stop;
  std::mutex mutex;
  std::condition_variable isDone;
  State state = State::Queued;
  std::optional<Bitmap> result;
};

Texture::Texture(Bitmap bitmap, std::string name)
    : id(++lastId),
      size{bitmap.width, bitmap.height},
      bitmap(std::move(bitmap)),
      name(std::move(name)) {}

Texture::Texture(std::filesystem::path file, PictureSize size, std::string name)
    : id(++lastId), size(size), file(std::move(file)), name(std::move(name)) {}

const Bitmap& Texture::Pixels() const {
  if (bitmap.IsEmpty()) bitmap = isAtlas ? RowsOf({0, size.height}) : Decode();
  return bitmap;
}

std::weak_ptr<Texture::Decoding> Texture::latestUnkept;

Texture::~Texture() { LetDecodingGo(); }

void Texture::DecodeAhead(int level) {
  ExpectMainThread("Texture::DecodeAhead");
  if (file.empty() || !bitmap.IsEmpty() || wasTaken || (decoding && decoding->level == level)) {
    return;
  }
  LetDecodingGo();
  if (const auto latest = latestUnkept.lock(); latest && !latest->isKept) latest->LetGo();
  decoding = std::make_shared<Decoding>(level);
  latestUnkept = decoding;
  const std::stop_token stop = decoding->stop.get_token();
  Decoders().Run(
      [file = file, size = size, level, stop, shared = decoding] {
        if (!shared->Begin()) return;
        std::optional<Bitmap> decoded;
        if (const std::optional<std::string> bytes = ReadFile(file);
            bytes && !stop.stop_requested()) {
          decoded = DecodePrepared(*bytes, size, level);
        }
        if (stop.stop_requested()) decoded.reset();
        shared->Finish(std::move(decoded));
      },
      stop);
}

void Texture::KeepDecodingAhead() {
  ExpectMainThread("Texture::KeepDecodingAhead");
  if (decoding) decoding->isKept = true;
}

bool Texture::IsDecodingAhead() const {
  ExpectMainThread("Texture::IsDecodingAhead");
  return decoding && decoding->IsUnderWay();
}

void Texture::LetDecodingGo() const {
  if (decoding) std::exchange(decoding, nullptr)->LetGo();
}

std::optional<Bitmap> Texture::TakeAhead(int level) const {
  if (!decoding) return std::nullopt;
  ExpectMainThread("Texture::Level");
  const std::shared_ptr<Decoding> ahead = std::exchange(decoding, nullptr);
  if (ahead->level == level) {
    if (std::optional<std::optional<Bitmap>> done = ahead->Take()) {
      wasTaken = true;
      return std::move(*done);
    }
  }
  ahead->LetGo();
  LogInfo("「{}」未用上提前解码，在主线程解码", name);
  return std::nullopt;
}

Bitmap Texture::Decode() const {
  std::optional<Bitmap> decoded = DecodeFile(file);
  LetDecodingGo();
  wasTaken = true;
  if (decoded) return std::move(*decoded);
  LogOnce("图片已损坏: " + name);
  return Bitmap(size.width, size.height);
}

std::shared_ptr<Texture> Texture::MakeAtlas(int width, int height) {
  auto atlas = std::make_shared<Texture>(Bitmap(), "atlas");
  atlas->size = {width, height};
  atlas->isAtlas = true;
  atlas->alphas.assign(static_cast<size_t>(width) * height, 0);
  atlas->Paste(Bitmap(kWhiteCorner, kWhiteCorner, {255, 255, 255, 255}), 0, 0);
  return atlas;
}

Bitmap Texture::Level(int level) const {
  if (std::optional<Bitmap> ahead = TakeAhead(level)) return std::move(*ahead);
  if (!bitmap.IsEmpty() || file.empty()) {
    return Prepared(bitmap.IsEmpty() ? Decode() : bitmap, size, level);
  }
  std::optional<Bitmap> decoded = DecodePrepared(ReadFile(file).value_or(""), size, level);
  LetDecodingGo();
  wasTaken = true;
  if (decoded) return std::move(*decoded);
  LogOnce("图片已损坏: " + name);
  const PictureSize shrunk = LevelSize(size, level);
  return Bitmap(shrunk.width, shrunk.height);
}

int Texture::LevelFor(float shrink) const {
  // Linear filtering starts to skip pixels at two to one.
  constexpr float kMostShrink = 1.9f;
  int level = 0;
  for (int side = std::max(size.width, size.height); shrink > kMostShrink && side > 1; side /= 2) {
    shrink /= 2;
    ++level;
  }
  return level;
}

void Texture::Paste(const Bitmap& piece, int x, int y) {
  pastes.push_back({y, y + piece.height});
  if (!isAtlas) {
    for (int row = 0; row < piece.height; ++row) {
      std::copy_n(&piece.At(0, row), piece.width, &bitmap.At(x, y + row));
    }
    return;
  }
  // The atlas's pieces never overlap, so each pixel is either ink or a coloured piece's.
  bitmap = {};
  const bool isWhite = std::ranges::all_of(piece.pixels, [](const Pixel& pixel) {
    return pixel.r == 255 && pixel.g == 255 && pixel.b == 255;
  });
  if (!isWhite) {
    colored.push_back({x, y, piece});
    return;
  }
  for (int row = 0; row < piece.height; ++row) {
    uint8_t* alpha = &alphas[static_cast<size_t>(y + row) * size.width + x];
    for (int column = 0; column < piece.width; ++column) alpha[column] = piece.At(column, row).a;
  }
}

Bitmap Texture::RowsOf(Rows rows) const {
  if (!isAtlas) return Pixels().Cropped(0, rows.from, size.width, rows.to - rows.from);
  Bitmap result(size.width, rows.to - rows.from, {255, 255, 255, 0});
  for (size_t index = 0; index < result.pixels.size(); ++index) {
    result.pixels[index].a = alphas[static_cast<size_t>(rows.from) * size.width + index];
  }
  for (const Piece& piece : colored) {
    const int from = std::max(piece.y, rows.from);
    const int to = std::min(piece.y + piece.bitmap.height, rows.to);
    for (int y = from; y < to; ++y) {
      std::copy_n(&piece.bitmap.At(0, y - piece.y), piece.bitmap.width,
                  &result.At(piece.x, y - rows.from));
    }
  }
  return result;
}

Texture::Rows Texture::ChangedSince(size_t revision) const {
  Rows changed{size.height, 0};
  for (size_t index = revision; index < pastes.size(); ++index) {
    changed = {std::min(changed.from, pastes[index].from), std::max(changed.to, pastes[index].to)};
  }
  return changed;
}

}  // namespace quorvel
