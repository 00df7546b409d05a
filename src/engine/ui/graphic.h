#pragma once

#include "engine/ui/widget.h"

namespace quorvel {

// A widget that draws in a colour and may take hits.
class Graphic : public Widget {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { Change(color, value); }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }
  // A control's feedback; it multiplies the colour and leaves it alone.
  void SetTint(Color value) { Change(tint, value); }

  // Whether it takes hits has nothing to do with its alpha.
  bool TakesHits() const { return takesHits; }
  void SetTakesHits(bool value) { takesHits = value; }
  bool IsHit(Vec2 point, const Rect& rect) const override;

 protected:
  void Configure(const Attributes& attributes) override;
  Color DrawnColor() const { return color * tint; }

 private:
  Color color;
  Color tint;
  bool takesHits = true;
};

// A graphic that shows a picture.
class SpriteGraphic : public Graphic {
 public:
  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(const Sprite& value) { Change(sprite, value); }
  std::optional<float> PreferredSize(Axis axis) override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Sprite sprite;
};

// A graphic that makes its own triangles. They are kept until its rectangle, colour or sprite
// changes, or RebuildMesh is called.
class MeshGraphic : public SpriteGraphic {
 public:
  void Paint(Painter& painter, const Rect& rect) override;

 protected:
  // `pixel` is the size of a window pixel in canvas units, for smooth edges.
  virtual void FillMesh(Mesh& mesh, const Rect& rect, Color color, float pixel) = 0;
  virtual const Sprite& MeshSprite() const { return GetSprite(); }
  void RebuildMesh();

 private:
  struct Inputs {
    Rect rect;
    Color color;
    float pixel;
    const void* texture;

    bool operator==(const Inputs&) const = default;
  };

  Mesh mesh;
  Rect meshBounds;
  PlacedMesh placed;
  std::optional<Inputs> builtFrom;
};

}  // namespace quorvel
