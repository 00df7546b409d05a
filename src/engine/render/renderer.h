#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/bitmap.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace quorvel {

class DrawList;
class Texture;

// Sends draw lists to an SDL renderer, which it owns together with its copies of the textures.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* device) : device(device) {}
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* Device() const { return device; }
  // `canvas` is where the canvas lies in the output, in pixels.
  void Draw(const DrawList& list, const SDL_Rect& canvas);
  Bitmap Read(const SDL_Rect& canvas);
  void ForgetTextures();

 private:
  struct Copy {
    std::weak_ptr<Texture> source;
    SDL_Texture* texture = nullptr;
    size_t revision = 0;
  };

  SDL_Texture* CopyOf(const std::shared_ptr<Texture>& texture, int level);
  SDL_Texture* Upload(const Bitmap& bitmap);
  void FreeOrphans();

  SDL_Renderer* device;
  std::map<std::pair<uint64_t, int>, Copy> copies;  // by texture id and level
};

}  // namespace quorvel
