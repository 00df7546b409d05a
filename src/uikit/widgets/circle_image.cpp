#include "uikit/widgets/circle_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/template/attributes.h"
#include "engine/ui/builder.h"

namespace quorvel {
namespace {

// How many edges of the polygon a ray to the right of the point crosses.
int RayCrossing(Vec2 point, const std::vector<Vec2>& polygon) {
  int crossings = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    if ((a.y <= point.y) == (b.y <= point.y)) continue;
    crossings += point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
  }
  return crossings;
}

}  // namespace

QUORVEL_COMPONENT(CircleImage);

bool CircleImage::IsHit(Vec2 point, const Rect& rect) const {
  if (!Graphic::IsHit(point, rect)) return false;
  if (!MeshSprite()) return true;
  return (RayCrossing(point, innerVertices) + RayCrossing(point, outterVertices)) % 2 == 1;
}

void CircleImage::Configure(const Attributes& attributes) {
  BaseImage::Configure(attributes);
  attributes.Read("fillPercent", fillPercent);
  attributes.Read("fill", fill);
  attributes.Read("thickness", thickness);
  attributes.Read("segements", segements);
  if (segements < 1) attributes.Fail("a circle needs at least one segment");
  Place(node).Pivot({0.5f, 0.5f});
}

void CircleImage::FillMesh(Mesh& mesh, const Rect& rect, Color color, float pixel) {
  innerVertices.clear();
  outterVertices.clear();
  const int count = static_cast<int>(std::min(fillPercent, 1.f) * static_cast<float>(segements));
  if (count <= 0 || rect.IsEmpty()) return;
  const float outer = -rect.min.x;
  const float inner = fill ? 0 : outer - std::clamp(thickness, 0.f, rect.Width() / 2);

  // Each spoke has a vertex on the inner edge, one on the outer, and a clear one that smooths it.
  const auto add = [&](Vec2 at, Color tint) {
    mesh.vertices.push_back({at, {0.5f + at.x / rect.Width(), 0.5f + at.y / rect.Height()}, tint});
  };
  for (int i = 0; i < count; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / segements;
    const Vec2 spoke{std::cos(angle), std::sin(angle)};
    if (!fill) innerVertices.push_back(spoke * inner);
    outterVertices.push_back(spoke * outer);
    add(spoke * inner, color);
    add(spoke * std::max(inner, outer - pixel), color);
    add(spoke * outer, color.WithAlpha(0));
  }
  for (int i = 0; i < (fillPercent >= 1 ? count : count - 1); ++i) {
    const int a = 3 * i;
    const int b = 3 * ((i + 1) % count);
    if (!fill) mesh.indices.insert(mesh.indices.end(), {a, b, b + 1});
    mesh.indices.insert(mesh.indices.end(),
                        {a, a + 1, b + 1, a + 1, a + 2, b + 2, a + 1, b + 1, b + 2});
  }
}

}  // namespace quorvel
