#pragma once

#include "engine/ui/graphic.h"

namespace quorvel {

// A sprite graphic whose picture can be overridden without being forgotten.
class BaseImage : public MeshGraphic {
 public:
  void SetOverrideSprite(const Sprite& sprite) { Change(overrideSprite, sprite); }
  // The override, if there is one.
  const Sprite& MeshSprite() const override {
    return overrideSprite ? overrideSprite : GetSprite();
  }

 private:
  Sprite overrideSprite;
};

// A round picture: a disc or a ring around its centre, which takes hits only on that shape.
class CircleImage : public BaseImage {
 public:
  bool IsHit(Vec2 point, const Rect& rect) const override;

 private:
  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Component> Copy() const override { return std::make_unique<CircleImage>(*this); }
  void FillMesh(Mesh& mesh, const Rect& rect, Color color, float pixel) override;

  float fillPercent = 1;  // of the full turn
  bool fill = true;       // a disc; otherwise a ring
  float thickness = 5;
  int segements = 20;  // the segments of the full turn
  std::vector<Vec2> innerVertices;
  std::vector<Vec2> outterVertices;  // the outer outline
};

}  // namespace quorvel
