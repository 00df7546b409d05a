#include "engine/anim/tween.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/scene/stage.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace quorvel {
namespace {

struct TweenTask : Task {
  TweenTask(const Ref<Node>& node, float seconds, std::function<void(float)> step)
      : Task(node), node(node), seconds(seconds), step(std::move(step)) {}

  void Advance() override {
    if (!Clock::HasReached(begin) || std::exchange(lastFrame, Clock::Frame()) == Clock::Frame()) {
      return;
    }
    std::exchange(onStart, {})();
    if (!IsRunning()) return;
    const bool done = Clock::HasReached(begin + seconds);
    if (done) Stop();
    step(done ? 1 : Eased(ease, static_cast<float>(std::max(0.0, Clock::Now() - begin) / seconds)));
    if (done) onComplete();
  }

  // A delayed tween sleeps until it begins.
  double NextAdvance() const override { return Clock::HasReached(begin) ? kEveryFrame : begin; }

  Ref<Node> node;
  float seconds;
  std::function<void(float)> step;
  double begin = Clock::Now();
  int64_t lastFrame = -1;
  Ease ease = kDefaultEase;
  Callback<> onStart;
  Callback<> onComplete;
};

Tween Start(const Ref<Node>& node, float seconds, std::function<void(float)> step) {
  return Tween(Stage::Get().Run(std::make_unique<TweenTask>(&*node, seconds, std::move(step))));
}

// Takes one property of `target` from what it is at the first step to `to`.
template <class Target, class Value, class Get, class Set>
Tween Animate(const Ref<Node>& node, Ref<Target> target, Value to, float seconds, Get get,
              Set set) {
  return Start(node, seconds, [=, from = std::optional<Value>()](float t) mutable {
    if (!target) return;
    if (!from) from = std::invoke(get, *target);
    std::invoke(set, *target, Lerp(*from, to, t));
  });
}

bool Moves(const std::unique_ptr<Task>& task, const Ref<Node>& node) {
  const auto* tween = dynamic_cast<TweenTask*>(task.get());
  return tween && tween->IsRunning() && tween->node == node;
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  if (task) task.As<TweenTask>()->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (task) task.As<TweenTask>()->begin = Clock::Now() + seconds;
  return *this;
}

Tween Tween::OnStart(Ref<Object> owner, std::function<void()> call) const {
  if (task) task.As<TweenTask>()->onStart = {std::move(owner), std::move(call)};
  return *this;
}

Tween Tween::OnComplete(Ref<Object> owner, std::function<void()> call) const {
  if (task) task.As<TweenTask>()->onComplete = {std::move(owner), std::move(call)};
  return *this;
}

namespace tween {

Tween Move(const Ref<Node>& node, Vec2 to, float seconds) {
  return Animate(node, node, to, seconds, &Node::Position, &Node::SetPosition);
}

Tween MoveX(const Ref<Node>& node, float to, float seconds) {
  const auto get = [](Node& n) { return n.Position().x; };
  return Animate(node, node, to, seconds, get, &Node::SetX);
}

Tween MoveY(const Ref<Node>& node, float to, float seconds) {
  const auto get = [](Node& n) { return n.Position().y; };
  return Animate(node, node, to, seconds, get, &Node::SetY);
}

Tween MoveLocal(const Ref<Node>& node, Vec2 to, float seconds) {
  return Animate(node, node, to, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Scale(const Ref<Node>& node, float to, float seconds) {
  const auto set = [](Node& n, Vec2 scale) { n.SetScale(scale); };
  return Animate(node, node, Vec2{to, to}, seconds, &Node::Scale, set);
}

Tween ScaleX(const Ref<Node>& node, float to, float seconds) {
  const auto get = [](Node& n) { return n.Scale().x; };
  const auto set = [](Node& n, float x) { n.SetScale({x, n.Scale().y}); };
  return Animate(node, node, to, seconds, get, set);
}

Tween Rotate(const Ref<Node>& node, float degrees, float seconds) {
  return Animate(node, node, degrees, seconds, &Node::Rotation, &Node::SetRotation);
}

Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds) {
  return Animate(graphic->node, graphic, alpha, seconds, &Graphic::Alpha, &Graphic::SetAlpha);
}

Tween Fade(const Ref<CanvasGroup>& group, float alpha, float seconds) {
  return Animate(group->node, group, alpha, seconds, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
}

Tween Value(const Ref<Node>& node, float from, float to, float seconds,
            std::function<void(float)> set) {
  return Start(node, seconds, [=](float t) { set(Lerp(from, to, t)); });
}

void StopAll(const Ref<Node>& node) {
  for (const auto& task : Stage::Get().Tasks()) {
    if (Moves(task, node)) task->Stop();
  }
}

bool IsRunning(const Ref<Node>& node) {
  return std::ranges::any_of(Stage::Get().Tasks(),
                             [&](const auto& task) { return Moves(task, node); });
}

}  // namespace tween
}  // namespace quorvel
