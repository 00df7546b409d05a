#include "engine/ui/widget.h"

#include "engine/scene/stage.h"

namespace quorvel {
namespace {

// A fitter and a layout on one node settle in two rounds; the third is a margin.
constexpr int kMostLayoutRounds = 3;

template <class Visit>
void ForEachWidget(const Node& node, Visit visit) {
  for (const auto& component : node.OwnedComponents()) {
    Widget* widget = component->AsWidget();
    if (widget && widget->IsEnabled()) visit(*widget);
  }
}

void Arrange(Node& node, Axis axis, bool hiddenToo) {
  bool changed = true;
  for (int round = 0; changed && round < kMostLayoutRounds; ++round) {
    for (const auto& child : node.OwnedChildren()) {
      if (hiddenToo || child->IsActiveSelf()) Arrange(*child, axis, hiddenToo);
    }
    changed = false;
    ForEachWidget(node, [&](Widget& widget) { changed |= widget.Arrange(axis); });
  }
}

// Widths first, since the height of a wrapped text follows from its width.
void LayOut(Node& node, bool hiddenToo) {
  Arrange(node, kX, hiddenToo);
  Arrange(node, kY, hiddenToo);
}

void Visit(const Node& node, const Rect& parentRect, Painter::State state,
           const WidgetVisitor& visit) {
  const Rect rect = node.RectIn(parentRect);
  state.transform = state.transform * node.TransformIn(parentRect);
  ForEachWidget(node, [&](const Widget& widget) { widget.Prepare(state, rect); });
  if (state.opacity <= 0 || state.clip.IsEmpty() || state.transform.IsFlat()) return;
  ForEachWidget(node, [&](Widget& widget) { visit(widget, rect, state); });
  for (const auto& child : node.OwnedChildren()) {
    if (child->IsActiveSelf()) Visit(*child, rect, state, visit);
  }
}

const Node* FindHit(const Node& node, const Rect& parentRect, Vec2 pointInParent) {
  const Transform transform = node.TransformIn(parentRect);
  if (!node.IsActiveSelf() || transform.IsFlat()) return nullptr;
  const Rect rect = node.RectIn(parentRect);
  const Vec2 point = transform.Inverse().Apply(pointInParent);

  bool admitted = true;
  bool hit = false;
  ForEachWidget(node, [&](const Widget& widget) {
    admitted &= widget.Admits(point, rect);
    hit |= widget.IsHit(point, rect);
  });
  if (!admitted) return nullptr;
  const auto children = node.OwnedChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (const Node* found = FindHit(**child, rect, point)) return found;
  }
  return hit ? &node : nullptr;
}

}  // namespace

void Widget::Redraw() const {
  if (IsActive()) Stage::Get().Damage(*node);
}

void RebuildLayout(const Ref<Node>& node) { LayOut(*node, true); }

void LayOutShown(Node& root) { LayOut(root, false); }

void VisitShown(const Node& root, const WidgetVisitor& visit) { Visit(root, {}, {}, visit); }

Ref<Node> HitTest(const Node& root, Vec2 point) {
  if (!root.LocalRect().Contains(point)) return nullptr;
  return const_cast<Node*>(FindHit(root, {}, point));
}

}  // namespace quorvel
