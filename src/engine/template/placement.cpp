#include "engine/template/placement.h"

#include <optional>

namespace quorvel {
namespace {

struct AxisNames {
  const char* low;
  const char* high;
  const char* middle;
  const char* size;
  const char* fit;
};

constexpr AxisNames kNames[] = {{"left", "right", "x", "width", "width"},
                                {"bottom", "top", "y", "height", "height"}};

// One axis of a rectangle.
struct Span {
  float anchorMin;
  float anchorMax;
  float pivot;
  float offsetMin;
  float offsetMax;
};

std::optional<float> Optional(const Attributes& attributes, const char* name) {
  float value = 0;
  return attributes.Read(name, value) ? std::optional(value) : std::nullopt;
}

// `from` and `to` are the edges of the anchor box. The pivot lies on the edge that is held.
Span SpanOf(const Attributes& attributes, Axis axis, float from, float to) {
  const AxisNames& names = kNames[axis];
  const std::optional<float> low = Optional(attributes, names.low);
  const std::optional<float> high = Optional(attributes, names.high);
  const std::optional<float> middle = Optional(attributes, names.middle);
  const float size = attributes.Get(names.size, 0.f);

  if (!HasOwnSize(attributes, axis) && !middle) {
    return {from, to, 0.5f, low.value_or(0), -high.value_or(0)};
  }
  if (low.has_value() + high.has_value() + middle.has_value() > 1) {
    attributes.Fail(std::string("too much said about the place along ") + names.middle);
  }
  if (low) return {from, from, 0, *low, *low + size};
  if (high) return {to, to, 1, -*high - size, -*high};
  const float center = (from + to) / 2;
  return {center, center, 0.5f, middle.value_or(0) - size / 2, middle.value_or(0) + size / 2};
}

}  // namespace

bool HasOwnSize(const Attributes& attributes, Axis axis) {
  const std::string fit = attributes.Get("fit", std::string());
  return attributes.Has(kNames[axis].size) || fit == "both" || fit == kNames[axis].fit;
}

void ApplyPlacement(Node& node, const Attributes& attributes) {
  Vec2 from{0, 0};
  Vec2 to{1, 1};
  if (attributes.Read("anchor", from)) to = from;
  attributes.Read("anchorMin", from);
  attributes.Read("anchorMax", to);
  const Span x = SpanOf(attributes, kX, from.x, to.x);
  const Span y = SpanOf(attributes, kY, from.y, to.y);

  node.SetAnchors({x.anchorMin, y.anchorMin}, {x.anchorMax, y.anchorMax});
  node.SetPivot(attributes.Get("pivot", Vec2{x.pivot, y.pivot}));
  node.SetOffsets({x.offsetMin, y.offsetMin}, {x.offsetMax, y.offsetMax});
  node.SetScale(attributes.Get("scale", Vec2{1, 1}));
  node.SetRotation(attributes.Get("rotation", 0.f));
}

}  // namespace quorvel
