#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/stage.h"
#include "engine/template/attributes.h"

namespace quorvel {
namespace {

// Below this a difference is rounding, and acting on it would redraw for ever.
constexpr float kSlack = 0.01f;

const LayoutElement* ElementOf(const Node& node) {
  for (const auto& component : node.OwnedComponents()) {
    if (const LayoutElement* element = component->AsLayoutElement()) return element;
  }
  return nullptr;
}

bool Resize(Node& node, Axis axis, float size) {
  if (std::abs(node.Size()[axis] - size) < kSlack) return false;
  node.SetSize(axis, size);
  return true;
}

float Gaps(size_t count, float spacing) {
  return count > 0 ? static_cast<float>(count - 1) * spacing : 0;
}

}  // namespace

QUORVEL_COMPONENT(LayoutElement);
QUORVEL_COMPONENT(ContentFitter);
QUORVEL_COMPONENT(VerticalLayout);
QUORVEL_COMPONENT(HorizontalLayout);
QUORVEL_COMPONENT(GridLayout);

void LayoutElement::Configure(const Attributes& attributes) {
  attributes.Read("flex", flex);
  attributes.Read("ignoreLayout", ignored);
}

void LayoutElement::SetFlex(float value) {
  if (std::exchange(flex, value) != value) Relayout();
}

void LayoutElement::SetIgnored(bool value) {
  if (std::exchange(ignored, value) != value) Relayout();
}

void LayoutElement::Relayout() {
  if (node && node->IsActive()) Stage::Get().Damage(*node);
}

std::unique_ptr<Component> LayoutElement::Copy() const {
  return std::make_unique<LayoutElement>(*this);
}

bool ContentFitter::Arrange(Axis axis) {
  if (!(axis == kX ? fitsWidth : fitsHeight)) return false;
  float size = minSize[axis];
  for (const auto& component : node->OwnedComponents()) {
    if (Widget* widget = component->AsWidget(); widget && widget->IsEnabled()) {
      size = std::max(size, widget->PreferredSize(axis).value_or(0));
    }
  }
  return Resize(*node, axis, std::min(size, maxSize[axis]));
}

void ContentFitter::Configure(const Attributes& attributes) {
  enum class Fit { Width, Height, Both };
  if (Fit fit{}; attributes.Choose("fit", fit, {"width", "height", "both"})) {
    fitsWidth |= fit != Fit::Height;
    fitsHeight |= fit != Fit::Width;
  }
  attributes.Read("minWidth", minSize.x);
  attributes.Read("minHeight", minSize.y);
  attributes.Read("maxWidth", maxSize.x);
  attributes.Read("maxHeight", maxSize.y);
}

std::unique_ptr<Component> ContentFitter::Copy() const {
  return std::make_unique<ContentFitter>(*this);
}

void Layout::Configure(const Attributes& attributes) {
  attributes.Read("padding", padding);
  attributes.Read("spacing", spacing);
  attributes.Read("align", align);
}

std::vector<Layout::Item> Layout::Items() const {
  std::vector<Item> items;
  items.reserve(node->ChildCount());
  for (const auto& child : node->OwnedChildren()) {
    if (!child->IsActiveSelf()) continue;
    const LayoutElement* element = ElementOf(*child);
    if (!element) {
      items.push_back({child.get(), 0});
    } else if (!element->IsIgnored()) {
      items.push_back({child.get(), element->Flex()});
    }
  }
  return items;
}

float Layout::PaddingSum(Axis axis) const {
  return axis == kX ? padding.left + padding.right : padding.top + padding.bottom;
}

float Layout::Start(Axis axis, float length) const {
  const int halves = axis == kX ? static_cast<int>(align) % 3 : static_cast<int>(align) / 3;
  const float spare = node->Size()[axis] - PaddingSum(axis) - length;
  return (axis == kX ? padding.left : padding.top) + spare * static_cast<float>(halves) / 2;
}

bool Layout::Put(Node& item, Axis axis, float start, float size) {
  const bool resized = std::abs(item.Size()[axis] - size) >= kSlack;
  Vec2 min = item.AnchorMin();
  Vec2 max = item.AnchorMax();
  min[axis] = max[axis] = axis == kX ? 0 : 1;
  item.SetAnchors(min, max);
  Resize(item, axis, size);
  const Vec2 pivot = item.Pivot();
  axis == kX ? item.SetX(start + size * pivot.x) : item.SetY(-start - size * (1 - pivot.y));
  return resized;
}

void LinearLayout::Configure(const Attributes& attributes) {
  Layout::Configure(attributes);
  attributes.Choose("across", across, {"own", "aligned", "stretched"});
}

float LinearLayout::FixedLength(const std::vector<Item>& items) const {
  float length = Gaps(items.size(), spacing[direction]);
  for (const Item& item : items) length += item.flex > 0 ? 0 : item.node->Size()[direction];
  return length;
}

std::optional<float> LinearLayout::PreferredSize(Axis axis) {
  if (axis == direction) return FixedLength(Items()) + PaddingSum(axis);
  float widest = 0;
  for (const Item& item : Items()) {
    // A child that is stretched over this node has no size of its own to offer.
    if (item.node->AnchorMin()[axis] == item.node->AnchorMax()[axis]) {
      widest = std::max(widest, item.node->Size()[axis]);
    }
  }
  return widest + PaddingSum(axis);
}

bool LinearLayout::Arrange(Axis axis) {
  return axis == direction ? ArrangeAlong() : across != Across::Own && ArrangeAcross(axis);
}

bool LinearLayout::ArrangeAlong() {
  const std::vector<Item> items = Items();
  const float fixed = FixedLength(items);
  float totalFlex = 0;
  for (const Item& item : items) totalFlex += item.flex;
  const float spare =
      totalFlex > 0 ? std::max(0.f, node->Size()[direction] - PaddingSum(direction) - fixed) : 0;

  bool changed = false;
  float at = Start(direction, fixed + spare);
  for (const Item& item : items) {
    const float flex = totalFlex > 0 ? item.flex : 0;
    const float size = flex > 0 ? spare * flex / totalFlex : item.node->Size()[direction];
    changed |= Put(*item.node, direction, at, size);
    at += size + spacing[direction];
  }
  return changed;
}

bool LinearLayout::ArrangeAcross(Axis axis) {
  const float room = node->Size()[axis] - PaddingSum(axis);
  bool changed = false;
  for (const Item& item : Items()) {
    const float size = across == Across::Stretched ? room : item.node->Size()[axis];
    changed |= Put(*item.node, axis, Start(axis, size), size);
  }
  return changed;
}

std::unique_ptr<Component> VerticalLayout::Copy() const {
  return std::make_unique<VerticalLayout>(*this);
}

std::unique_ptr<Component> HorizontalLayout::Copy() const {
  return std::make_unique<HorizontalLayout>(*this);
}

void GridLayout::Configure(const Attributes& attributes) {
  Layout::Configure(attributes);
  attributes.Read("cell", cellSize);
  attributes.Read("columns", columns);
}

std::unique_ptr<Component> GridLayout::Copy() const { return std::make_unique<GridLayout>(*this); }

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  const float room = node->Width() - PaddingSum(kX) + spacing.x + kSlack;
  return std::max(1, static_cast<int>(room / std::max(1.f, cellSize.x + spacing.x)));
}

Vec2 GridLayout::Cell() const {
  if (cellSize.x > 0) return cellSize;
  const int count = ColumnCount();
  const float room = node->Width() - PaddingSum(kX) - Gaps(count, spacing.x);
  return {room / static_cast<float>(count), cellSize.y};
}

float GridLayout::Length(Axis axis, int itemCount) const {
  const int across = ColumnCount();
  const int count = axis == kX ? std::min(itemCount, across) : (itemCount + across - 1) / across;
  return static_cast<float>(count) * Cell()[axis] + Gaps(count, spacing[axis]);
}

std::optional<float> GridLayout::PreferredSize(Axis axis) {
  return Length(axis, static_cast<int>(Items().size())) + PaddingSum(axis);
}

bool GridLayout::Arrange(Axis axis) {
  const std::vector<Item> items = Items();
  const int count = static_cast<int>(items.size());
  const int across = ColumnCount();
  const float start = Start(axis, Length(axis, count));
  const float size = Cell()[axis];
  bool changed = false;
  for (int i = 0; i < count; ++i) {
    const int slot = axis == kX ? i % across : i / across;
    changed |=
        Put(*items[i].node, axis, start + static_cast<float>(slot) * (size + spacing[axis]), size);
  }
  return changed;
}

}  // namespace quorvel
