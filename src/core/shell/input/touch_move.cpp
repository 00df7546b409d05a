#include "core/shell/input/touch_move.h"

#include <cmath>
#include <optional>

#include "engine/base/log.h"
#include "engine/scene/input.h"

namespace quorvel {
namespace {

using ActionType = SwipeDetector::ActionType;

constexpr float kLongestSwipeSeconds = 0.5f;
constexpr float kShortestSwipe = 50;
constexpr float kCosineOf25Degrees = 0.9063078f;

std::optional<ActionType> DirectionOf(Vec2 travel) {
  const Vec2 unit = travel / travel.Length();
  if (std::abs(unit.y) >= kCosineOf25Degrees) return unit.y > 0 ? ActionType::Up : ActionType::Down;
  if (std::abs(unit.x) < kCosineOf25Degrees) return std::nullopt;
  return unit.x > 0 ? ActionType::Right : ActionType::Left;
}

}  // namespace

QUORVEL_COMPONENT(TouchMove);
QUORVEL_COMPONENT(ClubTouchMove);

void SwipeDetector::AddFunction(ActionType type, Ref<Object> owner, std::function<void()> action) {
  actions[static_cast<size_t>(type)] = {std::move(owner), std::move(action)};
}

void SwipeDetector::OnFrame() {
  if (!isRun) {
    activeInput = false;
    return;
  }
  if (Input::PointerWentDown()) {
    activeInput = true;
    mousePos = Input::Pointer();
    timer = 0;
  }
  if (!Input::PointerIsHeld() || !activeInput) return;
  timer += Clock::Delta();
  const Vec2 travel = Input::Pointer() - mousePos;
  if (timer >= kLongestSwipeSeconds || travel.Length() <= kShortestSwipe) return;
  activeInput = false;
  if (const std::optional<ActionType> direction = DirectionOf(travel)) Fire(*direction);
}

void SwipeDetector::Fire(ActionType type) {
  const Callback<>& action = actions[static_cast<size_t>(type)];
  if (type == ActionType::Up || type == ActionType::Down) return action();
  const char* side = type == ActionType::Left ? "左" : "右";
  LogDebug("{}", side);
  if (!action) return;
  action();
  LogDebug("{}执行", side);
}

void TouchMove::SetRunning(bool running) {
  if (_instance) _instance->isRun = running;
}

void TouchMove::Listen(ActionType type, Ref<Object> owner, std::function<void()> action) {
  if (_instance) _instance->AddFunction(type, std::move(owner), std::move(action));
}

void TouchMove::ClearActions() {
  if (_instance) _instance->RemoveFunction();
}

}  // namespace quorvel
