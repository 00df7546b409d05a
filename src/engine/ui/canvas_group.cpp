#include "engine/ui/canvas_group.h"

#include <algorithm>
#include <cmath>

#include "engine/template/attributes.h"

namespace quorvel {

QUORVEL_COMPONENT(CanvasGroup);
QUORVEL_COMPONENT(RectClip);
QUORVEL_COMPONENT(CanvasScaler);

void CanvasGroup::Prepare(Painter::State& state, const Rect&) const {
  state.opacity *= std::clamp(alpha, 0.f, 1.f);
}

void CanvasGroup::Configure(const Attributes& attributes) {
  attributes.Read("alpha", alpha);
  attributes.Read("groupHit", takesHits);
}

void RectClip::Prepare(Painter::State& state, const Rect& rect) const {
  state.clip = state.clip.Intersection(state.transform.Apply(rect));
}

bool CanvasScaler::Arrange(Axis) {
  const Vec2 room = node->Parent()->Size();
  const float scale =
      std::pow(room.x / referenceSize.x, 1 - match) * std::pow(room.y / referenceSize.y, match);
  if (!(scale > 0)) return false;
  const Vec2 before = node->Size();
  node->SetScale(scale);
  node->SetSize(room / scale);
  return node->Size() != before;
}

void CanvasScaler::Configure(const Attributes& attributes) {
  attributes.Read("referenceSize", referenceSize);
  attributes.Read("match", match);
}

}  // namespace quorvel
