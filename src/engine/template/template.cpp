/*
 * Turns a blueprint into a live subtree of nodes in two passes. BuildNode goes down the elements,
 * creating, placing and equipping a node for each and noting the pair; ConfigureNode then hands
 * each element to the components of its node. BuildTree joins the passes and takes the root away
 * again if either throws. Instantiate and InstantiateXml run the creation hooks after that, while
 * Build and CheckTemplate stop short of them.
 */
#include "engine/template/template.h"

#include "engine/base/strings.h"
#include "engine/scene/stage.h"
#include "engine/template/blueprint.h"
#include "engine/template/placement.h"
#include "engine/ui/widgets.h"

namespace quorvel {
namespace {

// Each node that was built, with the element it came from.
using Built = std::vector<std::pair<Node*, const Blueprint*>>;

// Attaches a T only where the node has none, so an attribute can ask for a component that the tag
// or "with" already brought.
template <class T>
T& Ensure(Node& node) {
  if (T* found = node.Get<T>().Get()) return *found;
  return static_cast<T&>(node.Attach(MakeComponent<T>(), MakeComponent<T>));
}

void AttachNamed(Node& node, const Blueprint& element, const Attributes& attributes) {
  std::vector<std::string> names = SplitNonEmpty(attributes.Get("with", std::string()), ' ');
  // The tag counts as the first name: a Label element with="CanvasGroup" attaches Label, then
  // CanvasGroup. A plain Node brings nothing of its own.
  if (element.tag != "Node") names.insert(names.begin(), element.tag.Str());
  for (const std::string& name : names) {
    const Node::Maker maker = FindComponentMaker(name);
    if (!maker) attributes.Fail("no component or common template " + name);
    node.Attach(maker(), maker);
  }
}

// Some attributes bring their component with them.
void AttachImplied(Node& node, const Attributes& attributes) {
  const bool painted =
      attributes.Has("color") || attributes.Has("sprite") || attributes.Has("borderColor");
  // A Graphic that the element named itself is kept, and no Image is put beside it.
  if ((painted || node.Get<Control>()) && !node.Get<Graphic>())
    Ensure<Image>(node).SetColor(kClear);
  if (attributes.Has("fit")) Ensure<ContentFitter>(node);
  if (attributes.Has("flex") || attributes.Has("ignoreLayout")) Ensure<LayoutElement>(node);
  if (attributes.Has("alpha") || attributes.Has("groupHit")) Ensure<CanvasGroup>(node);
  if (attributes.Get("clip", false)) Ensure<RectClip>(node);
}

// In a row or column, a child without a size takes that of its content, or else shares the room.
void SizeForLayout(Node& node, const Attributes& attributes) {
  // The parent's layout can be found here because BuildNode attaches a node's components before it
  // goes down to the children.
  const Ref<LinearLayout> layout = node.Parent()->Get<LinearLayout>();
  if (!layout || attributes.Has("flex") || attributes.Has("ignoreLayout")) return;
  const Axis axis = layout->Direction();
  if (HasOwnSize(attributes, axis)) return;
  if (node.Get<Label>() || node.Get<Layout>()) {
    ContentFitter& fitter = Ensure<ContentFitter>(node);
    fitter.SetFits(axis, true);
  } else {
    Ensure<LayoutElement>(node).SetFlex(1);
  }
}

// The order matters: SizeForLayout looks for a Label or Layout, which the two attach steps must
// have added by then.
void BuildNode(const Blueprint& element, Node& node, Built& built) {
  const Attributes attributes(element, &node);
  node.SetName(attributes.Get("name", element.tag.Str()));
  node.SetActive(attributes.Get("active", true));
  ApplyPlacement(node, attributes);
  AttachNamed(node, element, attributes);
  AttachImplied(node, attributes);
  SizeForLayout(node, attributes);
  built.emplace_back(&node, &element);
  for (const Blueprint& child : element.children) BuildNode(child, *node.AddChild(""), built);
}

// Only once the whole subtree stands, since attributes may name any node of it.
void ConfigureNode(Node& node, const Blueprint& element) {
  for (const auto& component : node.OwnedComponents()) component->Apply(element);
  // Reading an attribute marks it, so this check has to follow every Apply; what is still unmarked
  // was wanted by nobody.
  for (const XmlAttribute& attribute : element.attributes) {
    if (!attribute.wasRead) attribute.place.Fail("unknown attribute " + attribute.name.Str());
  }
}

Ref<Node> BuildTree(const Blueprint& blueprint, const Ref<Node>& parent) {
  Ref<Node> root = parent->AddChild("");
  try {
    Built built;
    BuildNode(blueprint, *root, built);
    for (const auto& [node, element] : built) ConfigureNode(*node, *element);
  } catch (...) {
    // The root already hangs on the parent, so without this a failed build would leave part of a
    // tree there.
    root->Destroy();
    throw;
  }
  return root;
}

Ref<Node> Create(const Blueprint& blueprint, const Ref<Node>& parent) {
  Ref<Node> root = BuildTree(blueprint, parent);
  root->RunCreation();
  return root;
}

}  // namespace

Ref<Node> Instantiate(std::string_view path, const Ref<Node>& parent) {
  return Create(LoadBlueprint(path), parent);
}

Ref<Node> InstantiateXml(std::string_view xml, const Ref<Node>& parent) {
  return Create(ParseBlueprint(xml, "text"), parent);
}

Ref<Node> Build(std::string_view path, const Ref<Node>& parent) {
  return BuildTree(LoadBlueprint(path), parent);
}

void CheckTemplate(std::string_view path) {
  // The scene layer only lends the tree a parent for the moment of the check.
  BuildTree(LoadBlueprint(path), Stage::Get().SceneLayer())->Destroy();
}

}  // namespace quorvel
