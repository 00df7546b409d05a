#include "engine/anim/ease.h"

namespace quorvel {

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic:
      return 1 - rest * rest * rest;
    case Ease::InBack:
      return t * t * (t - kOvershoot * rest);
    case Ease::OutBack:
      return 1 - Eased(Ease::InBack, rest);
  }
  return t;
}

}  // namespace quorvel
