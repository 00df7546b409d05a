#include "engine/ui/repaint.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/ui/widget.h"

namespace quorvel {
namespace {

template <class Visit>
void ForEachWidget(const Node& node, Visit visit) {
  for (const auto& component : node.OwnedComponents()) {
    Widget* widget = component->AsWidget();
    if (widget && widget->IsEnabled()) visit(*widget);
  }
}

bool PlacesChildren(const Node& node) {
  bool places = false;
  ForEachWidget(node, [&](const Widget& widget) { places |= widget.PlacesChildren(); });
  return places;
}

// Nothing below it is drawn.
bool IsCut(const Painter::State& state) {
  return state.opacity <= 0 || state.clip.IsEmpty() || state.transform.IsFlat();
}

void Prepare(const Node& node, const Rect& rect, Painter::State& state) {
  ForEachWidget(node, [&](const Widget& widget) { widget.Prepare(state, rect); });
}

// As a non-empty intersection, without making it: asked of many nodes for each part painted.
[[gnu::always_inline]] inline bool Overlaps(const Rect& a, const Rect& b) {
  return a.max.x > b.min.x && b.max.x > a.min.x && a.max.y > b.min.y && b.max.y > a.min.y &&
         a.max.x > a.min.x && a.max.y > a.min.y && b.max.x > b.min.x && b.max.y > b.min.y;
}

// Whole pixels around what the shapes touch, and one more for the soft edges of the rasteriser.
Rect Padded(const Rect& covered) {
  if (covered.IsEmpty()) return {};
  return {{std::floor(covered.min.x) - 1, std::floor(covered.min.y) - 1},
          {std::ceil(covered.max.x) + 1, std::ceil(covered.max.y) + 1}};
}

// Paints the subtree as it is shown and keeps what each node covers.
Rect PaintMeasured(const Node& node, const Rect& parentRect, Painter::State state, Painter& painter,
                   int64_t painting) {
  Node::Cover& cover = node.Covered();
  cover = {{}, {}, painting};
  const Rect rect = node.RectIn(parentRect);
  state.transform = state.transform * node.TransformIn(parentRect);
  Prepare(node, rect, state);
  if (IsCut(state)) return {};
  cover.isPlaced = true;
  cover.rect = rect;
  cover.transform = state.transform;
  cover.opacity = state.opacity;
  cover.clip = state.clip;
  painter.List().TakeCovered();
  ForEachWidget(node, [&](Widget& widget) {
    painter.state = state;
    widget.PaintKept(painter, rect);
  });
  cover.own = Padded(painter.List().TakeCovered());
  Rect all = cover.own;
  for (const auto& child : node.OwnedChildren()) {
    if (child->IsActiveSelf()) {
      all = all.Union(PaintMeasured(*child, rect, state, painter, painting));
    }
  }
  cover.all = all;
  return all;
}

// A node whose place is known: its widgets where they touch the limit, then the children that
// may. A child's place is the one that the last painting found, unless that is unknown.
void PaintPlaced(const Node& node, const Rect& rect, const Transform& transform, float opacity,
                 const Rect& clip, bool isKnown, Painter& painter, const Stage& stage) {
  const Rect& limit = painter.limit;
  // A node whose cover is unknown is painted, which is never wrong within the limit.
  if (!isKnown || Overlaps(node.Covered().own, limit)) {
    ForEachWidget(node, [&](Widget& widget) {
      painter.state = {transform, opacity, clip};
      widget.PaintKept(painter, rect);
    });
  }
  for (const auto& child : node.OwnedChildren()) {
    if (!child->IsActiveSelf()) continue;
    const Node::Cover& cover = child->Covered();
    const bool isCurrent = stage.IsCurrent(cover);
    if (isCurrent && !Overlaps(cover.all, limit)) continue;
    if (isCurrent && cover.isPlaced) {
      PaintPlaced(*child, cover.rect, cover.transform, cover.opacity, cover.clip, true, painter,
                  stage);
      continue;
    }
    const Rect childRect = child->RectIn(rect);
    Painter::State state{transform * child->TransformIn(rect), opacity, clip};
    Prepare(*child, childRect, state);
    if (!IsCut(state)) {
      PaintPlaced(*child, childRect, state.transform, state.opacity, state.clip, isCurrent, painter,
                  stage);
    }
  }
}

// Where a changed node lies: what its parent hands down to it, as the painting finds it.
struct Place {
  Rect parentRect;
  Painter::State state;
  bool isShown = true;
};

// From the nearest node above whose place the painting knows, or else from the root.
Place Find(const Node& root, const Node& node, const Stage& stage,
           std::vector<const Node*>& chain) {
  chain.clear();
  for (const Node* at = &node; at; at = at->ParentNode()) chain.push_back(at);
  Place place;
  // Gone from the tree, or not yet in it.
  place.isShown = chain.back() == &root;
  size_t from = chain.size();
  for (size_t i = 0; i < chain.size() && place.isShown; ++i) {
    place.isShown = chain[i]->IsActiveSelf();
    const Node::Cover& cover = chain[i]->Covered();
    if (i > 0 && from == chain.size() && cover.isPlaced && stage.IsCurrent(cover)) from = i;
  }
  if (from < chain.size()) {
    const Node::Cover& cover = chain[from]->Covered();
    place.parentRect = cover.rect;
    place.state = {cover.transform, cover.opacity, cover.clip};
  }
  for (size_t i = from; place.isShown && i-- > 1;) {
    const Node& above = *chain[i];
    const Rect rect = above.RectIn(place.parentRect);
    place.state.transform = place.state.transform * above.TransformIn(place.parentRect);
    Prepare(above, rect, place.state);
    place.isShown = !IsCut(place.state);
    place.parentRect = rect;
  }
  return place;
}

size_t Depth(const Node& node) {
  size_t depth = 0;
  for (const Node* above = node.ParentNode(); above; above = above->ParentNode()) ++depth;
  return depth;
}

}  // namespace

void LayOutChanges(Stage& stage, bool everything) {
  const std::vector<Ref<Node>> changed = stage.TakeLayoutChanges();
  stage.SetArranging(true);
  if (everything) {
    LayOutShown(*stage.Root());
  } else {
    std::vector<std::pair<size_t, Node*>> tops;
    tops.reserve(changed.size());
    for (const Ref<Node>& node : changed) {
      Node* top = node.Get();
      if (!top) continue;
      while (top->ParentNode() && PlacesChildren(*top->ParentNode())) top = top->Parent().Get();
      if (top->IsActive()) tops.emplace_back(Depth(*top), top);
    }
    // The outer ones first; one inside another was laid out with it.
    std::ranges::sort(tops);
    // Kept sorted, to be searched.
    std::vector<const Node*> done;
    done.reserve(tops.size());
    for (const auto& [depth, top] : tops) {
      bool isInside = false;
      for (const Node* above = top; above && !isInside; above = above->ParentNode()) {
        isInside = std::ranges::binary_search(done, above);
      }
      if (isInside) continue;
      done.insert(std::ranges::upper_bound(done, top), top);
      Guarded("布局", [&] { LayOutShown(*top); });
    }
  }
  stage.SetArranging(false);
}

void PaintWhole(const Node& root, Painter& painter, int64_t painting) {
  PaintMeasured(root, {}, {}, painter, painting);
}

Region MeasureChanges(const Node& root, const Stage::Changes& changes, const Stage::Changes& moved,
                      Painter& scratch, int64_t painting) {
  // The outer ones first, so that each node above a change is measured before it. What the changes
  // and what the layout's moves cover are gathered apart, and joined in that order.
  struct Change {
    const Node* node;
    size_t depth;
    bool isMove;
    size_t found;
  };
  std::vector<Change> order;
  order.reserve(changes.nodes.size() + moved.nodes.size());
  for (const auto* set : {&changes, &moved}) {
    for (const Ref<Node>& node : set->nodes) {
      if (node) order.push_back({node.Get(), Depth(*node), set == &moved, order.size()});
    }
  }
  // In the order found among those of one depth.
  std::ranges::sort(order, {},
                    [](const Change& change) { return std::pair(change.depth, change.found); });
  Region areas[2] = {changes.covered, moved.covered};
  std::vector<const Node*> chain;
  chain.reserve(32);
  const Stage& stage = Stage::Get();
  for (const Change& change : order) {
    Node::Cover& cover = change.node->Covered();
    // Measured already, below another change.
    if (cover.paint == painting) continue;
    const Place place = Find(root, *change.node, stage, chain);
    if (!place.isShown) {
      cover = {{}, {}, painting};
      continue;
    }
    const Rect now = PaintMeasured(*change.node, place.parentRect, place.state, scratch, painting);
    scratch.List().Clear();
    areas[change.isMove].Add(now);
    for (const Node* above = change.node->ParentNode(); above; above = above->ParentNode()) {
      Node::Cover& around = above->Covered();
      if (stage.IsCurrent(around)) around.all = around.all.Union(now);
    }
  }
  areas[0].Add(areas[1]);
  return areas[0];
}

void PaintWithin(const Node& root, Painter& painter) {
  const Stage& stage = Stage::Get();
  const Node::Cover& cover = root.Covered();
  const bool isCurrent = stage.IsCurrent(cover);
  if (isCurrent && cover.isPlaced) {
    return PaintPlaced(root, cover.rect, cover.transform, cover.opacity, cover.clip, true, painter,
                       stage);
  }
  const Rect rect = root.RectIn({});
  Painter::State state;
  state.transform = state.transform * root.TransformIn({});
  Prepare(root, rect, state);
  if (!IsCut(state)) {
    PaintPlaced(root, rect, state.transform, state.opacity, state.clip, isCurrent, painter, stage);
  }
}

}  // namespace quorvel
