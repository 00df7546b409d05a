#include "engine/render/renderer.h"

#include <SDL2/SDL.h>
#include <malloc.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace quorvel {
namespace {

static_assert(sizeof(DrawList::Point) == sizeof(SDL_Vertex) &&
              offsetof(DrawList::Point, color) == offsetof(SDL_Vertex, color) &&
              offsetof(DrawList::Point, uv) == offsetof(SDL_Vertex, tex_coord));

int Pitch(const Bitmap& bitmap) { return bitmap.width * static_cast<int>(sizeof(Pixel)); }

void LogDrawFailure() { LogOnce(fmt::format("绘制失败: {}", SDL_GetError())); }

// Scenes and frames begin on the main thread, as drawing does.
uint64_t scenes = 0;
uint64_t frames = 0;
double clockSeconds = 0;  // the engine's time, as of the latest frame begun
// Long enough for the new scene's first frames, and for what it shows at once to have arrived.
constexpr double kSceneSettlingSeconds = 1;
// Within one scene too, a picture read from a file that nothing drew for this long of the engine's
// time leaves the copies: at a table, the cards of hands long over.
constexpr double kUnusedSeconds = 30;
constexpr int kRowsReadAtOnce = 64;

}  // namespace

Renderer::Renderer(SDL_Renderer* device, SDL_Surface* surface) : device(device), surface(surface) {
  SDL_RendererInfo info{};
  isSoftware = SDL_GetRendererInfo(device, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Renderer::~Renderer() {
  if (canvas) SDL_DestroyTexture(canvas);
  SDL_DestroyRenderer(device);
}

bool Renderer::Draw(const DrawList& list, int width, int height, const SDL_Rect& area) {
  keptInOutput.reset();
  const bool isWhole =
      area.x <= 0 && area.y <= 0 && area.x + area.w >= width && area.y + area.h >= height;
  if (surface) {
    DrawInto(nullptr, nullptr, list, area);
    return !std::exchange(isFresh, false) || isWhole;
  }
  int shownWidth = 0;
  int shownHeight = 0;
  const bool kept = canvas &&
                    SDL_QueryTexture(canvas, nullptr, nullptr, &shownWidth, &shownHeight) == 0 &&
                    shownWidth == width && shownHeight == height;
  if (!kept) {
    if (canvas) SDL_DestroyTexture(canvas);
    canvas = MakeTarget(width, height);
    if (!canvas) return false;
  }
  DrawInto(canvas, nullptr, list, area);
  return kept || isWhole;
}

void Renderer::DrawInOutput(const DrawList& list, const SDL_Rect& at, const SDL_Rect& area) {
  // No picture is kept apart then.
  if (canvas) SDL_DestroyTexture(std::exchange(canvas, nullptr));
  keptInOutput = Place{at.x, at.y, at.w, at.h};
  if (area.x <= 0 && area.y <= 0 && area.x + area.w >= at.w && area.y + area.h >= at.h) {
    SDL_SetRenderTarget(device, nullptr);
    SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
    SDL_RenderClear(device);
  }
  DrawInto(nullptr, &at, list, area);
}

void Renderer::Show(const SDL_Rect& canvasInOutput) {
  if (surface) return;
  SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
  SDL_RenderClear(device);
  if (canvas) SDL_RenderCopy(device, canvas, nullptr, &canvasInOutput);
}

Bitmap Renderer::Read(const SDL_Rect* part) {
  if (surface) return ReadFrom(nullptr, part);
  if (keptInOutput) {
    const Place& at = *keptInOutput;
    const SDL_Rect within = part ? SDL_Rect{part->x + at.x, part->y + at.y, part->w, part->h}
                                 : SDL_Rect{at.x, at.y, at.width, at.height};
    return ReadFrom(nullptr, &within);
  }
  return canvas ? ReadFrom(canvas, part) : Bitmap{};
}

Bitmap Renderer::Capture(const DrawList& list, const SDL_Rect& canvasInOutput) {
  if (keptInOutput) {
    // The output holds the kept picture: the capture is drawn apart.
    SDL_Texture* const apart = MakeTarget(canvasInOutput.w, canvasInOutput.h);
    if (!apart) return {};
    DrawInto(apart, nullptr, list, {0, 0, canvasInOutput.w, canvasInOutput.h});
    Bitmap bitmap = ReadFrom(apart, nullptr);
    SDL_DestroyTexture(apart);
    return bitmap;
  }
  // Drawn where frames are shown, which the kept picture is copied over before each one; a surface
  // is the kept picture, and is put back as it was.
  std::vector<uint8_t> kept;
  if (surface) {
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    kept.assign(pixels, pixels + static_cast<ptrdiff_t>(surface->pitch) * surface->h);
  }
  DrawInto(nullptr, &canvasInOutput, list, {0, 0, canvasInOutput.w, canvasInOutput.h});
  Bitmap bitmap = ReadFrom(nullptr, &canvasInOutput);
  if (surface) std::ranges::copy(kept, static_cast<uint8_t*>(surface->pixels));
  return bitmap;
}

SDL_Texture* Renderer::MakeTarget(int width, int height) {
  SDL_Texture* target =
      SDL_CreateTexture(device, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) {
    LogDrawFailure();
    return nullptr;
  }
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
  return target;
}

void Renderer::DrawInto(SDL_Texture* target, const SDL_Rect* viewport, const DrawList& list,
                        const SDL_Rect& area) {
  FreeOrphans();
  SDL_SetRenderTarget(device, target);
  SDL_RenderSetViewport(device, viewport);
  const Rect whole{{static_cast<float>(area.x), static_cast<float>(area.y)},
                   {static_cast<float>(area.x + area.w), static_cast<float>(area.y + area.h)}};
  const auto areas = list.Areas();
  if (areas.empty()) DrawBatches(list, 0, list.Batches().size(), whole);
  for (size_t index = 0; index < areas.size(); ++index) {
    const size_t end =
        index + 1 < areas.size() ? areas[index + 1].firstBatch : list.Batches().size();
    DrawBatches(list, areas[index].firstBatch, end, areas[index].rect.Intersection(whole));
  }
  SDL_RenderSetClipRect(device, nullptr);
  SDL_RenderSetViewport(device, nullptr);
  SDL_SetRenderTarget(device, nullptr);
}

void Renderer::DrawBatches(const DrawList& list, size_t from, size_t to, const Rect& within) {
  if (within.IsEmpty()) return;
  const SDL_Rect area{ToInt(within.min.x), ToInt(within.min.y), ToInt(within.Width()),
                      ToInt(within.Height())};
  SDL_RenderSetClipRect(device, &area);
  SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
  SDL_RenderFillRect(device, &area);
  SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_BLEND);
  for (size_t index = from; index < to; ++index) {
    const DrawList::Batch& batch = list.Batches()[index];
    auto points = list.PointsOf(index);
    auto indices = list.IndicesOf(index);
    const Rect shown = batch.clip.Intersection(within);
    SDL_Texture* texture = batch.texture ? CopyOf(batch.texture, batch.level) : nullptr;
    if (indices.empty() || shown.IsEmpty() || (batch.texture && !texture)) continue;

    if (isSoftware) {
      // Its copies have a texel more each way.
      int width = 1;
      int height = 1;
      if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
      softwareTriangles.Take(points, indices, width - 1, height - 1, shown);
      points = softwareTriangles.Points();
      indices = softwareTriangles.Indices();
    }
    const SDL_Rect clip{ToInt(shown.min.x), ToInt(shown.min.y), ToInt(shown.Width()),
                        ToInt(shown.Height())};
    SDL_RenderSetClipRect(device, &clip);
    if (SDL_RenderGeometry(device, texture, reinterpret_cast<const SDL_Vertex*>(points.data()),
                           static_cast<int>(points.size()), indices.data(),
                           static_cast<int>(indices.size())) != 0) {
      LogDrawFailure();
    }
  }
}

Bitmap Renderer::ReadFrom(SDL_Texture* target, const SDL_Rect* rect) {
  int width = 0;
  int height = 0;
  if (rect) {
    width = rect->w;
    height = rect->h;
  } else if (target) {
    SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
  } else {
    SDL_GetRendererOutputSize(device, &width, &height);
  }
  Bitmap bitmap(width, height);
  SDL_SetRenderTarget(device, target);
  // A few rows at a time: the renderer reads each part through a buffer of the part's size, which
  // would otherwise double what a whole picture holds.
  const SDL_Rect whole = rect ? *rect : SDL_Rect{0, 0, width, height};
  for (int row = 0; row < bitmap.height; row += kRowsReadAtOnce) {
    const SDL_Rect part{whole.x, whole.y + row, whole.w, std::min(kRowsReadAtOnce, whole.h - row)};
    if (SDL_RenderReadPixels(device, &part, SDL_PIXELFORMAT_RGBA32, &bitmap.At(0, row),
                             Pitch(bitmap)) != 0) {
      LogDrawFailure();
      break;
    }
  }
  SDL_SetRenderTarget(device, nullptr);
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

void Renderer::ForgetTextures() {
  for (auto& [key, copy] : copies) copy.source.reset();
  FreeOrphans();
  if (canvas) SDL_DestroyTexture(std::exchange(canvas, nullptr));
}

void Renderer::NoteSceneChange() { ++scenes; }

void Renderer::NoteFrame(double seconds) {
  ++frames;
  clockSeconds += seconds;
}

void Renderer::Prepare(const std::shared_ptr<Texture>& texture, int level) {
  // Preparing is no drawing: it tells nothing of what the scene shows.
  isPreparing = true;
  CopyOf(texture, level);
  isPreparing = false;
  copies[{texture->Id(), level}].isPrepared = true;
}

void Renderer::LetUnusedGo() {
  if (isPreparing) return;
  const double now = static_cast<double>(SDL_GetTicks64()) / 1000;
  if (seenScene != scenes) {
    seenScene = scenes;
    usesAtScene = uses;
    sceneSeconds = now;
    sceneFrame = frames;
    isSweepDue = true;
  }
  if (clockSeconds - lookedAt >= kUnusedSeconds) {
    LetGoUnusedSince(usesAtLook);
    usesAtLook = uses;
    lookedAt = clockSeconds;
  }
  // Not in the frame that first drew the scene, which may not have drawn all it shows yet.
  if (!isSweepDue || frames == sceneFrame || now - sceneSeconds < kSceneSettlingSeconds) return;
  isSweepDue = false;
  LetGoUnusedSince(usesAtScene);
}

void Renderer::LetGoUnusedSince(uint64_t since) {
  const size_t gone = std::erase_if(copies, [since](const auto& entry) {
    const Copy& copy = entry.second;
    const std::shared_ptr<Texture> source = copy.source.lock();
    if (!source || !source->IsFromFile() || copy.isPrepared || copy.lastUse > since) return false;
    if (copy.texture) SDL_DestroyTexture(copy.texture);
    return true;
  });
  // Pictures are smaller than what the allocator hands back by itself, so what they held, and what
  // the scene before freed, would stay with the process.
  if (gone > 0) malloc_trim(0);
}

SDL_Texture* Renderer::CopyOf(const std::shared_ptr<Texture>& texture, int level) {
  LetUnusedGo();
  const auto [place, isNew] = copies.try_emplace({texture->Id(), level});
  Copy& copy = place->second;
  copy.lastUse = ++uses;
  if (isNew) {
    copy.source = texture;
    copy.texture = Upload(texture->IsAtlas() ? texture->RowsOf({0, texture->Size().height})
                                             : texture->Level(level));
  } else if (copy.texture && copy.revision != texture->Revision()) {
    const Texture::Rows changed = texture->ChangedSince(copy.revision);
    Bitmap pixels = texture->RowsOf(changed);
    if (isSoftware) {
      // The copy's extra row repeats the last one.
      const bool isLast = changed.to >= texture->Size().height;
      pixels = SoftwareTriangles::WithEdgesRepeated(pixels, isLast);
    }
    const SDL_Rect rows{0, changed.from, pixels.width, pixels.height};
    SDL_UpdateTexture(copy.texture, &rows, pixels.pixels.data(), Pitch(pixels));
  }
  copy.revision = texture->Revision();
  return copy.texture;
}

SDL_Texture* Renderer::Upload(const Bitmap& given) {
  Bitmap repeated;
  if (isSoftware) repeated = SoftwareTriangles::WithEdgesRepeated(given, true);
  const Bitmap& bitmap = isSoftware ? repeated : given;
  SDL_Texture* texture = SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           bitmap.width, bitmap.height);
  if (!texture) {
    LogDrawFailure();
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), Pitch(bitmap));
  return texture;
}

void Renderer::FreeOrphans() {
  std::erase_if(copies, [](const auto& entry) {
    const Copy& copy = entry.second;
    if (!copy.source.expired()) return false;
    if (copy.texture) SDL_DestroyTexture(copy.texture);
    return true;
  });
}

}  // namespace quorvel
