#include "engine/template/attributes.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/scene/component.h"
#include "engine/template/blueprint.h"
#include "engine/template/theme.h"

namespace quorvel {

void Component::Apply(const Blueprint& element) {
  blueprint = &element;
  Configure(Attributes(element, node));
}

bool Attributes::Has(std::string_view name) const { return element.Attribute(name) != nullptr; }

bool Attributes::HasAnyOf(std::span<const std::string_view> names) const {
  return std::ranges::any_of(element.attributes, [&](const XmlAttribute& attribute) {
    return std::ranges::find(names, std::string_view(attribute.name)) != names.end();
  });
}

bool Attributes::Read(std::string_view name, std::string& field) const {
  const XmlAttribute* attribute = element.Attribute(name);
  if (attribute) field = attribute->value.Str();
  return attribute != nullptr;
}

bool Attributes::Read(std::string_view name, bool& field) const {
  return Choose(name, field, {"false", "true"});
}

bool Attributes::Read(std::string_view name, int& field) const {
  const auto sizes = Sizes(name, 1);
  if (sizes) field = ToInt((*sizes)[0]);
  return sizes.has_value();
}

bool Attributes::Read(std::string_view name, float& field) const {
  const auto sizes = Sizes(name, 1);
  if (sizes) field = (*sizes)[0];
  return sizes.has_value();
}

bool Attributes::Read(std::string_view name, Vec2& field) const {
  const auto sizes = Sizes(name, 2);
  if (sizes) field = {(*sizes)[0], (*sizes)[1]};
  return sizes.has_value();
}

bool Attributes::Read(std::string_view name, Insets& field) const {
  const auto sizes = Sizes(name, 4);
  if (sizes) field = {(*sizes)[0], (*sizes)[1], (*sizes)[2], (*sizes)[3]};
  return sizes.has_value();
}

bool Attributes::Read(std::string_view name, Color& field) const {
  std::string text;
  if (!Read(name, text)) return false;
  const std::optional<Color> color = ParseColor(text);
  if (!color) FailOn(name, "is no colour");
  field = *color;
  return true;
}

bool Attributes::Read(std::string_view name, Align& field) const {
  return Choose(name, field,
                {"topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom",
                 "bottomRight"});
}

bool Attributes::Read(std::string_view name, Sprite& field) const {
  std::string path;
  if (!Read(name, path) || path.empty()) return false;
  field = LoadSprite(path);
  return true;
}

bool Attributes::Read(std::string_view name, Ref<Node>& field) const {
  std::string path;
  if (!Read(name, path)) return false;
  field = NodeAt(name, path);
  return true;
}

void Attributes::Fail(std::string_view reason) const { element.place.Fail(reason); }

void Attributes::FailOn(std::string_view name, std::string_view reason) const {
  const XmlAttribute& attribute = *element.Attribute(name);
  attribute.place.Fail(fmt::format("{}=\"{}\" {}", name, attribute.value.Str(), reason));
}

std::vector<std::string> Attributes::Words(std::string_view name) const {
  const XmlAttribute* attribute = element.Attribute(name);
  return attribute ? SplitNonEmpty(attribute->value, ' ') : std::vector<std::string>();
}

std::optional<std::array<float, 4>> Attributes::Sizes(std::string_view name, size_t count) const {
  // Each value read for a number is in the template's own text, so none of it is copied.
  constexpr size_t kMostWords = 4;
  std::array<std::string_view, kMostWords> words;
  size_t found = 0;
  const XmlAttribute* attribute = element.Attribute(name);
  if (!attribute) return std::nullopt;
  std::string_view rest = attribute->value;
  while (!rest.empty()) {
    const size_t end = std::min(rest.find(' '), rest.size());
    if (end > 0) {
      if (found == kMostWords) FailOn(name, "has the wrong number of values");
      words[found++] = rest.substr(0, end);
    }
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  if (found == 0 || count % found != 0) FailOn(name, "has the wrong number of values");
  std::array<float, kMostWords> sizes{};
  for (size_t i = 0; i < count; ++i) {
    const std::optional<float> size = ParseSize(words[i % found]);
    if (!size) FailOn(name, "is no number");
    sizes[i] = *size;
  }
  return sizes;
}

std::optional<int> Attributes::IndexOf(std::string_view name,
                                       std::initializer_list<std::string_view> choices) const {
  const XmlAttribute* attribute = element.Attribute(name);
  if (!attribute) return std::nullopt;
  const auto* found = std::ranges::find(choices, attribute->value);
  if (found == choices.end()) {
    const std::vector<std::string> all(choices.begin(), choices.end());
    FailOn(name, "is none of " + Join(all, ", "));
  }
  return static_cast<int>(found - choices.begin());
}

Ref<Node> Attributes::NodeAt(std::string_view name, const std::string& path) const {
  Ref<Node> found = node->Find(path == "." ? "" : path);
  if (!found) FailOn(name, "names no node");
  return found;
}

}  // namespace quorvel
