#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/resources.h"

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

// The picture halved `level` times, ready to be filtered.
Bitmap Prepared(Bitmap picture, PictureSize size, int level) {
  if (level > 0) {
    picture = picture.Resized(std::max(size.width >> level, 1), std::max(size.height >> level, 1));
  }
  BleedIntoClearPixels(picture);
  return picture;
}

std::optional<Bitmap> DecodeFile(const std::filesystem::path& file) {
  return DecodePicture(ReadFile(file).value_or(""));
}

// The threads that decode ahead. They are joined as they finish and at exit, when at most the
// decodes under way are waited for.
class Decoders {
 public:
  void Start(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    std::erase_if(threads, [](const Thread& thread) { return thread.isDone->load(); });
    auto isDone = std::make_shared<std::atomic<bool>>(false);
    threads.push_back({std::jthread([work = std::move(work), isDone] {
                         work();
                         *isDone = true;
                       }),
                       isDone});
  }

 private:
  struct Thread {
    std::jthread thread;
    std::shared_ptr<std::atomic<bool>> isDone;
  };

  std::mutex mutex;
  std::vector<Thread> threads;
};

}  // namespace

// One decode on its way, shared by the texture and its thread: whoever lets it go last frees it.
struct Texture::Decoding {
  std::optional<Bitmap> Take() {
    std::unique_lock lock(mutex);
    isDone.wait(lock, [this] { return result.has_value(); });
    return std::move(*result);
  }

  int level = 0;
  std::mutex mutex;
  std::condition_variable isDone;
  std::optional<std::optional<Bitmap>> result;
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

void Texture::DecodeAhead(int level) {
  static std::weak_ptr<const Texture> latest;
  static Decoders decoders;
  if (file.empty() || !bitmap.IsEmpty() || wasTaken || (decoding && decoding->level == level)) {
    return;
  }
  if (const auto untaken = latest.lock(); untaken && untaken.get() != this) {
    untaken->decoding.reset();
  }
  latest = weak_from_this();
  decoding = std::make_shared<Decoding>();
  decoding->level = level;
  decoders.Start([file = file, size = size, level, shared = decoding] {
    std::optional<Bitmap> decoded = DecodeFile(file);
    if (decoded) *decoded = Prepared(std::move(*decoded), size, level);
    const std::lock_guard lock(shared->mutex);
    shared->result = std::move(decoded);
    shared->isDone.notify_all();
  });
}

bool Texture::IsDecodingAhead() const {
  const std::shared_ptr<Decoding> ahead = decoding;
  if (!ahead) return false;
  const std::lock_guard lock(ahead->mutex);
  return !ahead->result.has_value();
}

std::optional<Bitmap> Texture::TakeAhead(int level) const {
  const std::shared_ptr<Decoding> ahead = std::exchange(decoding, nullptr);
  if (!ahead || ahead->level != level || !bitmap.IsEmpty()) return std::nullopt;
  wasTaken = true;
  return ahead->Take();
}

Bitmap Texture::Decode() const {
  std::optional<Bitmap> decoded = DecodeFile(file);
  decoding.reset();
  wasTaken = true;
  if (decoded) return std::move(*decoded);
  LogOnce("图片已损坏: " + name);
  return Bitmap(size.width, size.height);
}

std::shared_ptr<Texture> Texture::MakeAtlas(int side) {
  auto atlas = std::make_shared<Texture>(Bitmap(), "atlas");
  atlas->size = {side, side};
  atlas->isAtlas = true;
  atlas->alphas.assign(static_cast<size_t>(side) * side, 0);
  atlas->Paste(Bitmap(kWhiteCorner, kWhiteCorner, {255, 255, 255, 255}), 0, 0);
  return atlas;
}

Bitmap Texture::Level(int level) const {
  if (std::optional<Bitmap> ahead = TakeAhead(level)) return std::move(*ahead);
  return Prepared(bitmap.IsEmpty() ? Decode() : bitmap, size, level);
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
