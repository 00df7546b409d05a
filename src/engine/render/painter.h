#pragma once

#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace quorvel {

class DrawList;

struct Vertex {
  Vec2 position;
  Vec2 uv;  // (0, 0) is the bottom left of the sprite, (1, 1) its top right
  Color color;
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;  // three for each triangle

  // The box around its vertices.
  Rect Bounds() const;
  // Drops the triangles that name a vertex it lacks, and a last one that is cut short.
  void DropBadTriangles();
};

// A mesh's points as a painter placed them, to be used again while the mesh, its place and its
// opacity stay as they were.
struct PlacedMesh {
  std::vector<DrawList::Point> points;
  Transform toPixels;
  float opacity = -1;
  bool isTextured = false;
};

// Adds shapes to a draw list. Positions are in the local space of `state.transform`.
class Painter {
 public:
  struct State {
    Transform transform;  // local space to the canvas
    float opacity = 1;
    Rect clip{{0, 0}, kCanvasSize};  // on the canvas
  };

  // `pixelScale` is the number of window pixels to the canvas unit.
  Painter(DrawList& list, float pixelScale);

  float PixelScale() const { return pixelScale; }
  DrawList& List() const { return list; }

  // The flat shapes have smooth edges, and a radius is held to half the shorter side.
  void FillRect(const Rect& rect, Color color, float radius = 0);
  // The stroke lies inside the rectangle.
  void StrokeRect(const Rect& rect, Color color, float thickness, float radius = 0);
  // Part of a ring around `center`; angles in degrees, counter-clockwise from the x axis. A
  // thickness equal to the radius gives a slice of a disc.
  void FillArc(Vec2 center, float radius, float thickness, float from, float sweep, Color color);

  // `radius` rounds the picture's corners.
  void DrawSprite(const Sprite& sprite, const Rect& rect, Color color, float radius = 0);
  void DrawSliced(const Sprite& sprite, const Rect& rect, Color color);
  // The part of the sprite that a hand turning around its centre sweeps.
  void DrawRadial(const Sprite& sprite, const Rect& rect, Color color, float from, float sweep);
  // Without a sprite the triangles are flat colour.
  void DrawMesh(const Mesh& mesh, const Sprite& sprite = {});
  // A mesh drawn often, whose bad triangles were dropped and whose box is known. `placed` is
  // emptied whenever the mesh changes.
  void DrawMesh(const Mesh& mesh, const Sprite& sprite, const Rect& bounds, PlacedMesh& placed);

  // Local space to pixels, which count from the top left corner of the canvas.
  Transform ToPixels() const;
  // True while local space is only moved, so that what is drawn can be snapped to pixels.
  bool IsUnscaled() const;
  // Draws `region` of an atlas. `toPixels` maps its pixels, counted from its own top left corner.
  void DrawRegion(const std::shared_ptr<Texture>& atlas, const Rect& region,
                  const Transform& toPixels, Color color);

  State state;
  // Nothing is drawn outside it. In pixels from the top left corner of the canvas, like the draw
  // list; by default it holds the whole canvas.
  static constexpr Rect kNoLimit{{-1e9f, -1e9f}, {1e9f, 1e9f}};
  Rect limit = kNoLimit;

 private:
  struct Shape;

  // The colour at the state's opacity. Text asks for one colour glyph after glyph.
  Pixel Tint(Color color) const;
  Shape Place(const Rect& rect, float radius, Color color) const;
  bool Begin(const Shape& shape, const Sprite& sprite = {}, float shrink = 1);
  bool Begin(const Rect& bounds, const std::shared_ptr<Texture>& texture, int level);
  void Fill(const Shape& shape);

  struct Tinted {
    Color color{-1, -1, -1, -1};
    float opacity = -1;
    Pixel pixel;
  };

  DrawList& list;
  float pixelScale;
  float pixelHeight;  // of the canvas
  mutable Tinted tinted;
};

}  // namespace quorvel
