#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/base/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/render/software_triangles.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace quorvel {

class DrawList;
class Texture;

// Sends draw lists to an SDL renderer, which it owns together with its copies of the textures.
class Renderer {
 public:
  // A renderer that draws into a surface of its own keeps its picture there.
  explicit Renderer(SDL_Renderer* device, SDL_Surface* surface = nullptr);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* Device() const { return device; }
  // Draws the list into the picture of the canvas that it keeps, `width` x `height` pixels, within
  // `area` and the list's own areas alone; the rest keeps its pixels. False when that picture was
  // lost or made anew, so that all of it must be drawn again.
  bool Draw(const DrawList& list, int width, int height, const SDL_Rect& area);
  // Draws the list within `area` of the canvas straight into the output, where the canvas lies at
  // `at`: for an output that is never swapped, which then is the kept picture. A whole frame also
  // blacks out the bars around the canvas.
  void DrawInOutput(const DrawList& list, const SDL_Rect& at, const SDL_Rect& area);
  // Copies the kept picture to `canvas`, where the canvas lies in the output, between black bars.
  void Show(const SDL_Rect& canvas);
  // The kept picture, or a part of it.
  Bitmap Read(const SDL_Rect* part = nullptr);
  // The whole list drawn on its own at `canvas` and read back, which leaves the kept one alone.
  Bitmap Capture(const DrawList& list, const SDL_Rect& canvas);
  void ForgetTextures();
  // Makes the copy of that level of the texture that drawing it would make, and keeps it.
  void Prepare(const std::shared_ptr<Texture>& texture, int level);
  // The pictures of a scene that is gone leave the copies, but for those read from files alone,
  // and not before the next scene has been drawn for a while; those it draws again come back. So
  // do those that a long scene has not drawn for a while of the engine's time.
  static void NoteSceneChange();
  // `seconds`: how far the frame moves the engine's clock.
  static void NoteFrame(double seconds = 0);

 private:
  struct Copy {
    std::weak_ptr<Texture> source;
    SDL_Texture* texture = nullptr;
    size_t revision = 0;
    uint64_t lastUse = 0;
    bool isPrepared = false;
  };

  SDL_Texture* CopyOf(const std::shared_ptr<Texture>& texture, int level);
  SDL_Texture* Upload(const Bitmap& bitmap);
  SDL_Texture* MakeTarget(int width, int height);
  // None for the target is the output; none for the viewport is all of the target.
  void DrawInto(SDL_Texture* target, const SDL_Rect* viewport, const DrawList& list,
                const SDL_Rect& area);
  // Clears `within` and draws those batches in it.
  void DrawBatches(const DrawList& list, size_t from, size_t to, const Rect& within);
  Bitmap ReadFrom(SDL_Texture* target, const SDL_Rect* rect);
  void FreeOrphans();
  // Once a while after the scene changed, lets the copies go that none drew since then.
  void LetUnusedGo();
  // Those from files and not prepared, that none drew since that many uses.
  void LetGoUnusedSince(uint64_t since);

  SDL_Renderer* device;
  SDL_Surface* surface;
  SDL_Texture* canvas = nullptr;
  // Where the canvas lies in the output, when the output is the kept picture.
  struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };
  std::optional<Place> keptInOutput;
  bool isFresh = true;
  bool isSoftware = false;
  SoftwareTriangles softwareTriangles;
  std::map<std::pair<uint64_t, int>, Copy> copies;  // by texture id and level
  uint64_t uses = 0;
  uint64_t seenScene = 0;
  uint64_t usesAtScene = 0;
  double sceneSeconds = 0;
  uint64_t sceneFrame = 0;
  bool isSweepDue = false;
  uint64_t usesAtLook = 0;
  double lookedAt = 0;
  bool isPreparing = false;
};

}  // namespace quorvel
