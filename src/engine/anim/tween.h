#pragma once

#include <functional>

#include "engine/anim/ease.h"
#include "engine/scene/job.h"
#include "engine/scene/node.h"

namespace quorvel {

class CanvasGroup;
class Graphic;

// A change over time. It ends with its node and goes on while the node is hidden. It starts from
// the value that it finds when its delay is over.
class Tween : public Job {
 public:
  using Job::Job;

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // A callback is dropped when its owner is destroyed. A stopped tween does not complete.
  Tween OnStart(Ref<Object> owner, std::function<void()> call) const;
  Tween OnComplete(Ref<Object> owner, std::function<void()> call) const;
};

namespace tween {

// These three move the anchored position.
Tween Move(const Ref<Node>& node, Vec2 to, float seconds);
Tween MoveX(const Ref<Node>& node, float to, float seconds);
Tween MoveY(const Ref<Node>& node, float to, float seconds);
Tween MoveLocal(const Ref<Node>& node, Vec2 to, float seconds);
Tween Scale(const Ref<Node>& node, float to, float seconds);
Tween ScaleX(const Ref<Node>& node, float to, float seconds);
Tween Rotate(const Ref<Node>& node, float degrees, float seconds);
Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds);
Tween Fade(const Ref<CanvasGroup>& group, float alpha, float seconds);
Tween Value(const Ref<Node>& node, float from, float to, float seconds,
            std::function<void(float)> set);

// Leaves every tween of the node where it is.
void StopAll(const Ref<Node>& node);
bool IsRunning(const Ref<Node>& node);

}  // namespace tween
}  // namespace quorvel
