#include "engine/render/renderer.h"

#include <SDL2/SDL.h>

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

}  // namespace

Renderer::~Renderer() { SDL_DestroyRenderer(device); }

void Renderer::Draw(const DrawList& list, const SDL_Rect& canvas) {
  FreeOrphans();
  SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
  SDL_RenderClear(device);
  SDL_RenderSetViewport(device, &canvas);
  SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_BLEND);
  const Rect whole{{}, {static_cast<float>(canvas.w), static_cast<float>(canvas.h)}};
  for (size_t index = 0; index < list.Batches().size(); ++index) {
    const DrawList::Batch& batch = list.Batches()[index];
    const auto points = list.PointsOf(index);
    const auto indices = list.IndicesOf(index);
    const Rect area = batch.clip.Intersection(whole);
    SDL_Texture* texture = batch.texture ? CopyOf(batch.texture, batch.level) : nullptr;
    if (indices.empty() || area.IsEmpty() || (batch.texture && !texture)) continue;

    const SDL_Rect clip{ToInt(area.min.x), ToInt(area.min.y), ToInt(area.Width()),
                        ToInt(area.Height())};
    SDL_RenderSetClipRect(device, &clip);
    if (SDL_RenderGeometry(device, texture, reinterpret_cast<const SDL_Vertex*>(points.data()),
                           static_cast<int>(points.size()), indices.data(),
                           static_cast<int>(indices.size())) != 0) {
      LogDrawFailure();
    }
  }
  SDL_RenderSetClipRect(device, nullptr);
  SDL_RenderSetViewport(device, nullptr);
}

Bitmap Renderer::Read(const SDL_Rect& canvas) {
  Bitmap bitmap(canvas.w, canvas.h);
  if (SDL_RenderReadPixels(device, &canvas, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                           Pitch(bitmap)) != 0) {
    LogDrawFailure();
  }
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

void Renderer::ForgetTextures() {
  for (auto& [key, copy] : copies) copy.source.reset();
  FreeOrphans();
}

SDL_Texture* Renderer::CopyOf(const std::shared_ptr<Texture>& texture, int level) {
  const auto [place, isNew] = copies.try_emplace({texture->Id(), level});
  Copy& copy = place->second;
  if (isNew) {
    copy.source = texture;
    copy.texture = texture->IsAtlas() ? Upload(texture->Pixels()) : Upload(texture->Level(level));
  } else if (copy.texture && copy.revision != texture->Revision()) {
    const Bitmap& pixels = texture->Pixels();
    const auto [from, to] = texture->ChangedSince(copy.revision);
    const SDL_Rect rows{0, from, pixels.width, to - from};
    SDL_UpdateTexture(copy.texture, &rows, &pixels.At(0, from), Pitch(pixels));
  }
  copy.revision = texture->Revision();
  return copy.texture;
}

SDL_Texture* Renderer::Upload(const Bitmap& bitmap) {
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
