#pragma once

#include <array>

#include "engine/scene/component.h"

namespace quorvel {

// Turns a quick move of the raw pointer into one call for its direction.
class SwipeDetector : public Component {
 public:
  enum class ActionType { Left, Right, Up, Down };

  // Replaces that direction's action, which ends with its owner.
  void AddFunction(ActionType type, Ref<Object> owner, std::function<void()> action);
  void RemoveFunction() { actions = {}; }

  bool isRun = true;

 private:
  void OnFrame() override;
  void Fire(ActionType type);

  std::array<Callback<>, 4> actions;
  bool activeInput = false;
  Vec2 mousePos;
  float timer = 0;
};

// A scene's shared swipe detector, on its root: `with="TouchMove"`. Popups pause it.
class TouchMove : public SwipeDetector {
 public:
  // The last one created; there may be none.
  static Ref<TouchMove> Instance() { return _instance; }
  // These act on it, and do nothing when there is none.
  static void SetRunning(bool running);
  static void Listen(ActionType type, Ref<Object> owner, std::function<void()> action);
  static void ClearActions();

  static inline Ref<TouchMove> _instance;

 private:
  void OnCreate() override { _instance = this; }
};

// A club screen's own swipe detector.
class ClubTouchMove : public SwipeDetector {};

}  // namespace quorvel
