#include "engine/template/blueprint.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/numbers.h"
#include "engine/base/resources.h"
#include "engine/base/strings.h"

namespace quorvel {
namespace {

constexpr int kDeepestInclude = 24;

struct Scope {
  std::map<std::string, std::string, std::less<>> parameters;
  std::vector<Blueprint>* slot = nullptr;  // what the includer put inside its element
  int depth = 0;
};

void Expand(const XmlTree& source, const Scope& scope, std::vector<Blueprint>& into);

// Reading and expanding grow the lists as they go. What is kept for the whole process keeps only
// what it holds; nothing points into it yet.
template <class Element>
void Compact(Element& element) {
  element.attributes.shrink_to_fit();
  element.children.shrink_to_fit();
  for (Element& child : element.children) Compact(child);
}

template <class Element>
Element Compacted(Element element) {
  Compact(element);
  return element;
}

// Null when there is no such template.
const XmlTree* FindSource(const std::string& path) {
  static std::map<std::string, std::optional<XmlTree>> sources;
  auto found = sources.find(path);
  if (found == sources.end()) {
    std::optional<XmlTree> tree;
    if (const auto file = FindResource("templates", path, "xml")) {
      tree = Compacted(ParseXml(ReadFile(*file).value_or(""), "assets/templates/" + path + ".xml"));
    }
    found = sources.emplace(path, std::move(tree)).first;
  }
  return found->second ? &*found->second : nullptr;
}

// <TitleBar> stands for common/title_bar, except inside that file.
const XmlTree* FindCommon(const XmlElement& element) {
  // Most tags are components, which are asked about again and again.
  static std::unordered_map<std::string, const XmlTree*> byTag;
  auto found = byTag.find(element.tag.Str());
  if (found == byTag.end()) {
    std::string path = "common/";
    for (const char c : element.tag) {
      if (c >= 'A' && c <= 'Z' && !path.ends_with('/')) path += '_';
      path += c;
    }
    found = byTag.emplace(element.tag.Str(), FindSource(ToLower(path))).first;
  }
  const XmlTree* source = found->second;
  return source && source->place.file != element.place.file ? source : nullptr;
}

std::string Substitute(const XmlAttribute& attribute, const Scope& scope) {
  std::string result;
  std::string_view rest = attribute.value;
  for (size_t open; (open = rest.find("${")) != rest.npos;) {
    const size_t close = rest.find('}', open);
    if (close == rest.npos) attribute.place.Fail("${ is not closed");
    const std::string_view name = rest.substr(open + 2, close - open - 2);
    const auto found = scope.parameters.find(name);
    if (found == scope.parameters.end()) attribute.place.Fail("no parameter " + std::string(name));
    result.append(rest.substr(0, open)).append(found->second);
    rest.remove_prefix(close + 1);
  }
  return result.append(rest);
}

// The value is kept for the whole process, so it outlives the attribute.
std::optional<std::string_view> Take(XmlElement& element, std::string_view name) {
  const auto found = std::ranges::find_if(
      element.attributes, [&](const XmlAttribute& attribute) { return attribute.name == name; });
  if (found == element.attributes.end()) return std::nullopt;
  const std::string_view value = found->value;
  element.attributes.erase(found);
  return value;
}

bool Has(const XmlElement& element, std::string_view name) {
  return std::ranges::any_of(element.attributes,
                             [&](const XmlAttribute& attribute) { return attribute.name == name; });
}

// "size" and "inset" become their single attributes; too few values repeat.
void Spell(XmlElement& element, std::string_view shorthand,
           std::initializer_list<std::string_view> names) {
  const std::optional<std::string_view> text = Take(element, shorthand);
  if (!text) return;
  const std::vector<std::string> values = SplitNonEmpty(*text, ' ');
  if (values.empty() || names.size() % values.size() != 0) {
    element.place.Fail("wrong number of values in " + std::string(shorthand));
  }
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string_view name = names.begin()[i];
    if (Has(element, name)) continue;
    element.attributes.push_back(
        {KeptText(name), KeptText(values[i % values.size()]), element.place});
  }
}

bool IsTrue(std::string_view text) { return !text.empty() && text != "false"; }

// An includer that places the root along an axis replaces how the template placed it.
void DropPlacement(Blueprint& root, const XmlElement& includer, const char* low, const char* high,
                   const char* middle, const char* size) {
  const bool placed = Has(includer, low) || Has(includer, high) || Has(includer, middle);
  if (placed || (Has(includer, size) && Has(root, low) && Has(root, high))) {
    for (const char* name : {low, high, middle}) Take(root, name);
  }
  if (Has(includer, low) && Has(includer, high)) Take(root, size);
}

// The includer's attributes are the template's parameters or else go to its root; its children go
// to the template's <Slot/> or else after the root's own.
Blueprint Include(const XmlTree& source, Blueprint includer, int depth) {
  if (depth > kDeepestInclude) includer.place.Fail("templates include one another without end");
  Scope scope{.slot = &includer.children, .depth = depth};
  std::vector<Blueprint> roots;
  if (source.tag == "Template") {
    for (const XmlAttribute& parameter : source.attributes) {
      scope.parameters[parameter.name.Str()] =
          Take(includer, parameter.name).value_or(parameter.value);
    }
    for (const XmlTree& child : source.children) Expand(child, scope, roots);
  } else {
    Expand(source, scope, roots);
  }
  if (roots.size() != 1) source.place.Fail("a template has exactly one root");

  Blueprint root = std::move(roots.front());
  DropPlacement(root, includer, "left", "right", "x", "width");
  DropPlacement(root, includer, "bottom", "top", "y", "height");
  for (XmlAttribute& attribute : includer.attributes) {
    const std::optional<std::string_view> own = Take(root, attribute.name);
    if (own && attribute.name == "with") {
      attribute.value = KeptText(std::string(*own) + " " + attribute.value.Str());
    }
    root.attributes.push_back(std::move(attribute));
  }
  std::ranges::move(includer.children, std::back_inserter(root.children));
  return root;
}

void Repeat(const XmlTree& source, XmlElement& element, Scope scope, std::vector<Blueprint>& into) {
  std::vector<std::string> values = SplitNonEmpty(Take(element, "values").value_or(""), ' ');
  if (const std::optional<std::string_view> count = Take(element, "count")) {
    const int number = ParseInt(*count).value_or(-1);
    if (number < 0) element.place.Fail("count is no whole number");
    values.resize(number);
  }
  if (!element.attributes.empty()) element.place.Fail("Repeat takes only count or values");
  for (size_t i = 0; i < values.size(); ++i) {
    scope.parameters["i"] = std::to_string(i);
    scope.parameters["n"] = std::to_string(i + 1);
    scope.parameters["value"] = values[i];
    for (const XmlTree& child : source.children) Expand(child, scope, into);
  }
}

void Expand(const XmlTree& source, const Scope& scope, std::vector<Blueprint>& into) {
  Blueprint element{static_cast<const XmlElement&>(source), {}};
  for (XmlAttribute& attribute : element.attributes) {
    if (attribute.value.Str().find("${") != std::string::npos) {
      attribute.value = KeptText(Substitute(attribute, scope));
    }
  }
  if (!IsTrue(Take(element, "if").value_or("true"))) return;
  if (IsTrue(Take(element, "unless").value_or(""))) return;
  if (element.tag == "Repeat") return Repeat(source, element, scope, into);
  if (element.tag == "Slot") {
    if (scope.slot) std::ranges::move(std::exchange(*scope.slot, {}), std::back_inserter(into));
    return;
  }

  Spell(element, "size", {"width", "height"});
  Spell(element, "inset", {"left", "top", "right", "bottom"});
  for (const XmlTree& child : source.children) Expand(child, scope, element.children);

  const XmlTree* included = FindCommon(element);
  if (element.tag == "Include") {
    const std::string path(Take(element, "template").value_or(""));
    included = FindSource(path);
    if (!included) element.place.Fail("no template \"" + path + "\"");
  }
  into.push_back(included ? Include(*included, std::move(element), scope.depth + 1)
                          : std::move(element));
}

}  // namespace

const Blueprint& LoadBlueprint(std::string_view path) {
  static std::map<std::string, Blueprint, std::less<>> blueprints;
  if (const auto found = blueprints.find(path); found != blueprints.end()) return found->second;
  const XmlTree* source = FindSource(std::string(path));
  if (!source) throw BadFile("assets/templates/" + std::string(path) + ".xml", 1, "no such file");
  return blueprints.emplace(path, Compacted(Include(*source, {}, 0))).first->second;
}

const Blueprint& ParseBlueprint(std::string_view xml, const std::string& file) {
  static std::deque<Blueprint> blueprints;
  return blueprints.emplace_back(Compacted(Include(ParseXml(xml, file), {}, 0)));
}

}  // namespace quorvel
