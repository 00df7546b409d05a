#include "engine/scene/stage.h"
#include "engine/ui/canvas_group.h"

namespace quorvel {
namespace {

float ScreenAspect() {
  const Vec2 size = Stage::Get().Root()->Size();
  return size.x / size.y;
}

// On a very wide screen, makes the canvas "BaseCanvas" fit the height.
class RatioRelated : public Component {
  void OnStart() override {
    const Ref<Node> canvas = Stage::Get().Root()->FindDeep("BaseCanvas");
    if (canvas && ScreenAspect() > 1.8f) canvas->Get<CanvasScaler>()->SetMatch(1);
  }
};

// Makes its own canvas fit the height from 16:9 on, and the width otherwise.
class CanvasAdapter : public Component {
  void OnStart() override {
    node->Get<CanvasScaler>()->SetMatch(ScreenAspect() >= 16.f / 9 ? 1 : 0);
  }
};

QUORVEL_COMPONENT(RatioRelated);
QUORVEL_COMPONENT(CanvasAdapter);

}  // namespace
}  // namespace quorvel
