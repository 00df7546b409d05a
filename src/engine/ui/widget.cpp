#include "engine/ui/widget.h"

#include "engine/render/draw_list.h"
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

struct Widget::Kept {
  DrawList list;
  Rect rect;
  Painter::State state;
  float pixelScale = 0;
  uint64_t redraws = 0;
  bool isValid = false;
  // What the list covers under no limit, which is how the changes are measured.
  Rect cover;
};

void Widget::Redraw() const {
  ++redraws;
  // What it drew is of no more use, and lets go of its pictures.
  if (drawing.kept && drawing.kept->isValid) {
    drawing.kept->isValid = false;
    drawing.kept->list.Clear();
  }
  if (IsActive()) Stage::Get().Damage(*node);
}

void Widget::PaintKept(Painter& painter, const Rect& rect) {
  if (!PaintsAlike()) return Paint(painter, rect);
  if (!drawing.kept) {
    drawing.kept = std::make_shared<Kept>();
    drawing.kept->list.SetRecording(true);
  }
  Kept& kept = *drawing.kept;
  const Painter::State& state = painter.state;
  const auto same = [](const Transform& a, const Transform& b) {
    return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.origin == b.origin;
  };
  if (!kept.isValid || kept.redraws != redraws || kept.rect != rect ||
      !same(kept.state.transform, state.transform) || kept.state.opacity != state.opacity ||
      kept.state.clip != state.clip || kept.pixelScale != painter.PixelScale()) {
    kept.isValid = false;
    kept.list.Clear();
    // Whole, so that it serves whatever part is painted later.
    Painter recorder(kept.list, painter.PixelScale());
    recorder.state = state;
    const uint64_t before = redraws;
    Paint(recorder, rect);
    // A painting that redraws the widget keeps nothing.
    if (redraws != before) {
      kept.list.Clear();
      return Paint(painter, rect);
    }
    kept.rect = rect;
    kept.state = state;
    kept.pixelScale = painter.PixelScale();
    kept.redraws = redraws;
    kept.cover = kept.list.RecordedCover(Painter::kNoLimit);
    kept.isValid = true;
  }
  if (painter.List().IsMeasuring() && painter.limit == Painter::kNoLimit) {
    return painter.List().AddCovered(kept.cover);
  }
  painter.List().AddRecorded(kept.list, painter.limit);
}

void RebuildLayout(const Ref<Node>& node) { LayOut(*node, true); }

void LayOutShown(Node& root) { LayOut(root, false); }

void VisitShown(const Node& root, const WidgetVisitor& visit) { Visit(root, {}, {}, visit); }

Ref<Node> HitTest(const Node& root, Vec2 point) {
  if (!root.LocalRect().Contains(point)) return nullptr;
  return const_cast<Node*>(FindHit(root, {}, point));
}

}  // namespace quorvel
