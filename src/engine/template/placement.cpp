#include "engine/template/placement.h"

#include <optional>
#include <string_view>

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

// Between the edges of the anchor box, less what is given for either edge.
Span Stretched(float from, float to, std::optional<float> low, std::optional<float> high) {
  return {from, to, 0.5f, low.value_or(0), -high.value_or(0)};
}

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
    return Stretched(from, to, low, high);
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
  // Most elements say nothing of their place, and are stretched over their parent.
  static constexpr std::string_view kPlacing[] = {
      "anchor", "anchorMin", "anchorMax", "left", "right", "x",     "width",    "bottom",
      "top",    "y",         "height",    "fit",  "pivot", "scale", "rotation",
  };
  if (!attributes.HasAnyOf(kPlacing)) {
    const Span x = Stretched(from.x, to.x, std::nullopt, std::nullopt);
    const Span y = Stretched(from.y, to.y, std::nullopt, std::nullopt);
    node.SetAnchors({x.anchorMin, y.anchorMin}, {x.anchorMax, y.anchorMax});
    node.SetPivot({x.pivot, y.pivot});
    node.SetOffsets({x.offsetMin, y.offsetMin}, {x.offsetMax, y.offsetMax});
    node.SetScale({1, 1});
    node.SetRotation(0);
    return;
  }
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
