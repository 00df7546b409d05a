#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/text/text_block.h"

namespace quorvel {

struct XmlElement;

// The attributes of a template's element, as its components read them. Each Read leaves the field
// alone and gives false when the attribute is absent. A bad value throws BadFile, and so does, in
// the end, an attribute that nobody read.
class Attributes {
 public:
  Attributes(const XmlElement& element, Ref<Node> node) : element(element), node(std::move(node)) {}

  bool Has(std::string_view name) const;
  // Whether any of them is given, which leaves each unread.
  bool HasAnyOf(std::span<const std::string_view> names) const;

  bool Read(std::string_view name, std::string& field) const;
  bool Read(std::string_view name, bool& field) const;
  bool Read(std::string_view name, int& field) const;
  bool Read(std::string_view name, float& field) const;
  // "x y", or one value for both.
  bool Read(std::string_view name, Vec2& field) const;
  // "left top right bottom", "sides ends", or one value for all.
  bool Read(std::string_view name, Insets& field) const;
  bool Read(std::string_view name, Color& field) const;
  bool Read(std::string_view name, Align& field) const;
  bool Read(std::string_view name, Sprite& field) const;
  // A path from the element's node; "." is that node.
  bool Read(std::string_view name, Ref<Node>& field) const;

  template <class T>
  bool Read(std::string_view name, Ref<T>& field) const {
    std::string path;
    if (!Read(name, path)) return false;
    field = ComponentAt<T>(name, path);
    return true;
  }

  // Paths with blanks between them.
  template <class T>
  bool Read(std::string_view name, std::vector<Ref<T>>& field) const {
    for (const std::string& path : Words(name)) field.push_back(ComponentAt<T>(name, path));
    return Has(name);
  }

  // `choices` names the enumerators in their order.
  template <class Enum>
  bool Choose(std::string_view name, Enum& field,
              std::initializer_list<std::string_view> choices) const {
    const std::optional<int> index = IndexOf(name, choices);
    if (index) field = static_cast<Enum>(*index);
    return index.has_value();
  }

  template <class Value>
  Value Get(std::string_view name, Value fallback) const {
    Read(name, fallback);
    return fallback;
  }

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  [[noreturn]] void FailOn(std::string_view name, std::string_view reason) const;
  std::vector<std::string> Words(std::string_view name) const;
  // Up to four; none when the attribute is absent.
  std::optional<std::array<float, 4>> Sizes(std::string_view name, size_t count) const;
  // None when the attribute is absent.
  std::optional<int> IndexOf(std::string_view name,
                             std::initializer_list<std::string_view> choices) const;
  Ref<Node> NodeAt(std::string_view name, const std::string& path) const;

  template <class T>
  Ref<T> ComponentAt(std::string_view name, const std::string& path) const {
    Ref<T> component = NodeAt(name, path)->template Get<T>();
    if (!component) FailOn(name, "names a node without the right component");
    return component;
  }

  const XmlElement& element;
  Ref<Node> node;
};

}  // namespace quorvel
