#pragma once

#include "engine/base/input_event.h"
#include "engine/ui/graphic.h"

namespace quorvel {

// A widget that answers the pointer and the keyboard. A hit on any graphic at or below its node
// bubbles up to it. Positions are on the canvas.
class Control : public Widget {
 public:
  // Off, it is drawn dimmed and still stops taps.
  void SetInteractable(bool value) { Change(interactable, value); }
  bool IsInteractable() const { return interactable; }
  // Shown, interactable, and in no group that is switched off.
  bool CanInteract() const;

  // What darkens under a press: by default the graphic on its own node.
  Ref<Graphic> TargetGraphic() const;
  void SetTargetGraphic(Ref<Graphic> graphic) { target = std::move(graphic); }
  // Off for masks and other catchers, which should not flicker.
  void SetShowsFeedback(bool value) { Change(showsFeedback, value); }

  void Prepare(Painter::State& state, const Rect& rect) const override;

 protected:
  void Configure(const Attributes& attributes) override;
  void RemapRefs(const CloneMap& map) override;
  // A point of the canvas in the local space of `space`.
  static Vec2 ToLocal(const Ref<Node>& space, Vec2 position);

 private:
  friend class InputRouter;

  // False passes presses and taps on to the next control up.
  virtual bool TakesTaps() const { return true; }
  // True starts a drag at once, in place of a tap.
  virtual bool GrabsPress(Vec2 /*position*/) const { return false; }
  virtual void HandlePress(Vec2 /*position*/) {}
  virtual void HandleRelease() {}
  virtual void HandleTap(Vec2 /*position*/) {}

  // The nearest control that wants a drag in that direction gets it.
  virtual bool WantsDrag(Vec2 /*travel*/) const { return false; }
  virtual void HandleDragStart(Vec2 /*pressPosition*/) {}
  virtual void HandleDrag(Vec2 /*position*/) {}
  virtual void HandleDragEnd() {}
  // A press anywhere below it. True swallows the tap, as when it stops a fling.
  virtual bool InterceptPress() { return false; }
  virtual bool HandleWheel(Vec2 /*notches*/) { return false; }

  // True keeps the keyboard after a press; other controls only get it by Tab.
  virtual bool EditsText() const { return false; }
  // Where the input method shows its candidates, on the canvas.
  virtual Rect CaretRect() const { return node->CanvasRect(); }
  virtual void HandleFocus(bool /*focused*/) {}
  // Key, text and composition events; false passes one on.
  virtual bool HandleKey(const InputEvent& event);

  void SetPressed(bool value);

  Ref<Graphic> target;
  bool interactable = true;
  bool showsFeedback = true;
  bool pressed = false;
};

}  // namespace quorvel
