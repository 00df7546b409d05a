#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace quorvel {

// A component that takes part in layout, drawing or hit testing. `rect` is the node's local
// rectangle. None of these calls may add, remove or reorder nodes.
class Widget : public Component {
 public:
  Widget* AsWidget() final { return this; }

  // The size that its content would like.
  virtual std::optional<float> PreferredSize(Axis) { return std::nullopt; }
  // Sizes and places its node or the children; true when a size changed.
  virtual bool Arrange(Axis) { return false; }
  // True when what it arranges follows the children, so that a change to one lays it out again.
  virtual bool PlacesChildren() const { return false; }

  // Changes how the node and everything below it is drawn.
  virtual void Prepare(Painter::State&, const Rect& /*rect*/) const {}
  virtual void Paint(Painter&, const Rect& /*rect*/) {}
  // Paints as Paint does. What it drew is kept, and drawn again from there while the rectangle,
  // the painter's state and the widget stay as they were.
  void PaintKept(Painter& painter, const Rect& rect);

  // False keeps the point from the node and everything below it.
  virtual bool Admits(Vec2 /*point*/, const Rect& /*rect*/) const { return true; }
  virtual bool IsHit(Vec2 /*point*/, const Rect& /*rect*/) const { return false; }

 protected:
  void Redraw() const;
  // False for a widget whose painting follows what it cannot see change, which is never kept.
  virtual bool PaintsAlike() const { return true; }

  // The body of a setter: true, and a redraw, only on a real change.
  template <class Value>
  bool Change(Value& field, const Value& value) {
    if (field == value) return false;
    field = value;
    Redraw();
    return true;
  }

 private:
  struct Kept;
  // A copy of the widget paints afresh.
  struct KeptDrawing {
    KeptDrawing() = default;
    KeptDrawing(const KeptDrawing&) {}
    KeptDrawing& operator=(const KeptDrawing&) {
      kept.reset();
      return *this;
    }
    std::shared_ptr<Kept> kept;
  };

  mutable KeptDrawing drawing;
  mutable uint64_t redraws = 0;
};

// Lays a subtree out now, hidden nodes too. What is shown is laid out before each frame anyway.
void RebuildLayout(const Ref<Node>& node);
void LayOutShown(Node& root);

using WidgetVisitor = std::function<void(Widget&, const Rect&, const Painter::State&)>;
// Every enabled widget that would be drawn, back to front.
void VisitShown(const Node& root, const WidgetVisitor& visit);

// The frontmost node that takes a hit at this point of the canvas.
Ref<Node> HitTest(const Node& root, Vec2 point);

}  // namespace quorvel
