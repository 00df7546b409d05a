#include "drive/screen_reader.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/scene/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/input_router.h"

namespace quorvel {
namespace {

constexpr float kFaintest = 0.02f;

Rect TextRect(Label& label, const Rect& rect) {
  const Rect bounds = label.Block(rect.Size()).Bounds();
  return {rect.min + bounds.min, rect.min + bounds.max};
}

bool Covers(const Rect& cover, const Rect& rect) {
  return cover.Grown(0.5f).Intersection(rect) == rect;
}

bool IsDrawnAbove(const Ref<Node>& upper, const Ref<Node>& lower) {
  const std::vector<Ref<Node>> order = Stage::Get().Root()->Subtree();
  return std::find(order.begin(), order.end(), upper) >
         std::find(order.begin(), order.end(), lower);
}

bool IsClippedAt(const Ref<Node>& node, Vec2 point) {
  for (Ref<Node> above = node; above; above = above->Parent()) {
    const Vec2 local = above->ToCanvas().Inverse().Apply(point);
    for (const auto& component : above->OwnedComponents()) {
      const Widget* widget = component->AsWidget();
      if (widget && widget->IsEnabled() && !widget->Admits(local, above->LocalRect())) return true;
    }
  }
  return !Stage::Get().Root()->LocalRect().Contains(point);
}

}  // namespace

std::vector<Ref<Label>> VisibleLabels() {
  std::vector<std::pair<Ref<Label>, Rect>> found;
  Node& root = *Stage::Get().Root();
  LayOutShown(root);
  VisitShown(root, [&](Widget& widget, const Rect& rect, const Painter::State& state) {
    const auto onCanvas = [&](const Rect& r) {
      return state.transform.Apply(r).Intersection(state.clip);
    };
    if (auto* label = dynamic_cast<Label*>(&widget)) {
      if (IsBlank(label->Text()) || label->Alpha() * state.opacity < kFaintest) return;
      const Rect shown = onCanvas(TextRect(*label, rect));
      if (!shown.IsEmpty()) found.emplace_back(label, shown);
    } else if (auto* image = dynamic_cast<Image*>(&widget); image && image->IsOpaque()) {
      if (state.opacity < 1) return;
      std::erase_if(found, [&](const auto& entry) { return Covers(onCanvas(rect), entry.second); });
    }
  });
  std::vector<Ref<Label>> labels;
  labels.reserve(found.size());
  for (const auto& entry : found) labels.push_back(entry.first);
  return labels;
}

Vec2 CenterOf(const Ref<Node>& node) {
  Rect rect = node->LocalRect();
  if (const Ref<Label> label = node->Get<Label>(); label && !label->Text().empty()) {
    const Rect text = TextRect(*label, rect);
    rect = text.Intersection(rect).IsEmpty() ? text : text.Intersection(rect);
  }
  return node->ToCanvas().Apply(rect.Center());
}

std::string ObstacleTo(const Ref<Node>& node, std::optional<Vec2> point) {
  const Vec2 at = point.value_or(CenterOf(node));
  if (node->ToCanvas().IsFlat() || IsClippedAt(node, at)) return "it is out of reach";
  if (point && !node->LocalRect().Contains(node->ToCanvas().Inverse().Apply(at))) {
    return "the point lies outside it";
  }
  const Ref<Node> hit = HitTest(*Stage::Get().Root(), at);
  if (!hit || hit->IsInside(node)) return "";

  const Ref<Control> own = InputRouter::TapTarget(node);
  const Ref<Control> taker = InputRouter::TapTarget(hit);
  if (own && taker == own) return "";
  // A caption may lie over the control that it belongs to.
  if (!own && !IsDrawnAbove(hit, node)) return "";
  return hit->Path() + " would take the tap";
}

}  // namespace quorvel
