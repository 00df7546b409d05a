#include "engine/ui/graphic.h"

#include <utility>

#include "engine/template/attributes.h"

namespace quorvel {

bool Graphic::IsHit(Vec2 point, const Rect& rect) const {
  return takesHits && rect.Contains(point);
}

void Graphic::Configure(const Attributes& attributes) {
  attributes.Read("color", color);
  attributes.Read("hit", takesHits);
  if (bool on = true; attributes.Read("enabled", on)) SetEnabled(on);
}

std::optional<float> SpriteGraphic::PreferredSize(Axis axis) {
  if (!sprite) return std::nullopt;
  return sprite.Size()[axis];
}

void SpriteGraphic::Configure(const Attributes& attributes) {
  if (attributes.Read("sprite", sprite)) SetColor(kWhite);
  Graphic::Configure(attributes);
}

void MeshGraphic::Paint(Painter& painter, const Rect& rect) {
  const Inputs inputs{rect, DrawnColor(), 1 / painter.PixelScale(), MeshSprite().texture.get()};
  if (std::exchange(builtFrom, inputs) != inputs) {
    mesh.vertices.clear();
    mesh.indices.clear();
    FillMesh(mesh, rect, inputs.color, inputs.pixel);
    mesh.DropBadTriangles();
    meshBounds = mesh.Bounds();
    placed = {};
  }
  painter.DrawMesh(mesh, MeshSprite(), meshBounds, placed);
}

void MeshGraphic::RebuildMesh() {
  builtFrom.reset();
  Redraw();
}

}  // namespace quorvel
