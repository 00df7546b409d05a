#pragma once

#include "engine/ui/control.h"

namespace quorvel {

// Turns pointer and key events into presses, taps, drags and keys on controls.
class InputRouter {
 public:
  // A press that travels further is a drag and no tap.
  static constexpr float kDragDistance = 14;

  InputRouter();
  ~InputRouter();
  static InputRouter& Get();

  void Route(const InputEvent& event);
  // Lets go of controls that were hidden or switched off.
  void Update();
  // The ring around the control that Tab has reached.
  void PaintFocus(Painter& painter) const;

  Ref<Control> Focused() const { return focused; }
  void SetFocus(const Ref<Control>& control);
  // Where text is being edited, if it is.
  std::optional<Rect> Caret() const;

  // The control that a tap on this node would reach.
  static Ref<Control> TapTarget(const Ref<Node>& hit);

 private:
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position);
  void StartDrag(const Ref<Control>& control);
  void Wheel(const InputEvent& event);
  bool RouteKey(const InputEvent& event);
  void FocusNext(bool backwards);

  Ref<Node> pressedNode;
  Ref<Control> pressed;
  Ref<Control> dragged;
  Ref<Control> focused;
  Vec2 pressPosition;
  bool mayTap = false;
  bool mayDrag = false;
};

}  // namespace quorvel
