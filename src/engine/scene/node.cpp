/*
 * Keeps the node tree in order: ownership, sibling order, visibility and the running of component
 * hooks. A parent's list owns its children, so taking a node out hands its whole subtree on, to a
 * new parent or to the stage. The flag activeInTree caches whether a node and all its ancestors
 * are active, and Redraw depends on it. Before running hooks, the code collects Refs and then
 * checks each one, because a hook may change the tree.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/clone_map.h"
#include "engine/scene/component.h"
#include "engine/scene/stage.h"

namespace quorvel {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

std::string Node::Path() const {
  // The stage's root and its two layers are no part of a path.
  if (!parent || !parent->parent) return "";
  // A layer gives "", so a scene root Main is "/Main" and its child Canvas is "/Main/Canvas".
  return parent->Path() + "/" + name;
}

Ref<Node> Node::AddChild(std::string childName) {
  Node& child = *children.emplace_back(new Node(std::move(childName)));
  child.parent = this;
  child.activeInTree = activeInTree;
  child.Redraw();
  return &child;
}

Ref<Node> Node::Clone(const Ref<Node>& newParent) const {
  if (newParent->IsInside(const_cast<Node*>(this))) throw std::logic_error("不能复制到自身之内");
  // Collected before copying. FinishClone runs once every twin is in the map, so it can look up
  // any of them, and creation hooks wait until all twins are finished.
  const std::vector<Ref<Component>> sources = ComponentsInSubtree();
  CloneMap map;
  Ref<Node> copy = &CopyInto(*newParent, map);
  for (const Ref<Component>& source : sources) {
    if (auto* twin = static_cast<Component*>(map.CopyOf(*source))) twin->FinishClone(map);
  }
  copy->RunCreation();
  return copy;
}

Node& Node::CopyInto(Node& newParent, CloneMap& map) const {
  Node& copy = *newParent.AddChild(name);
  map.Pair(*this, copy);
  copy.place = place;
  // Set before any component is attached, so hiding the copy runs no hook on a component that is
  // not yet created, and the children added below inherit the right state.
  copy.SetActive(activeSelf);
  for (const auto& component : components) {
    if (auto twin = component->StartClone()) {
      map.Pair(*component, copy.Attach(std::move(twin), component->maker));
    }
  }
  for (const auto& child : children) child->CopyInto(copy, map);
  return copy;
}

void Node::Destroy() {
  if (dying || !parent) return;
  // Comes first because activeInTree is cleared below, after which the Redraw in TakeFromParent
  // does nothing.
  Redraw();
  // Marks the subtree before any hook runs: a second Destroy on one of its nodes then returns at
  // once, and SetParent leaves the node in place.
  Walk([](Node& each) { each.dying = true; });
  for (const Ref<Component>& component : ComponentsInSubtree()) {
    if (component) component->RunDestruction();
  }
  // Lives end only after the destruction hooks, so this call empties no Ref that a hook still
  // needs.
  Walk([](Node& each) {
    for (const auto& component : each.components) component->EndLife();
    each.EndLife();
    each.activeInTree = false;
  });
  Stage::Get().Bury(TakeFromParent());
}

void Node::DestroyChildren() {
  for (const Ref<Node>& child : Children()) {
    if (child) child->Destroy();
  }
}

std::unique_ptr<Node> Node::TakeFromParent() {
  Redraw();
  if (parent->activeInTree) Stage::Get().Relayout(*parent);
  auto& siblings = parent->children;
  const auto own = siblings.begin() + SiblingIndex();
  // Moved out before the erase, which would otherwise destroy the node.
  std::unique_ptr<Node> self = std::move(*own);
  siblings.erase(own);
  parent = nullptr;
  return self;
}

void Node::SetParent(const Ref<Node>& newParent) {
  if (newParent->IsInside(this)) throw std::logic_error("不能移动到自身之内: " + Path());
  if (dying) return;
  newParent->children.push_back(TakeFromParent());
  parent = newParent.Get();
  RefreshActive();
  Redraw();
}

void Node::SetParentInPlace(const Ref<Node>& newParent) {
  // Both are read before the move, because they are worked out from the parent's rectangle and
  // SetParent changes the parent.
  const Vec2 position = CanvasPosition();
  const Vec2 size = Size();
  SetParent(newParent);
  SetSize(size);
  SetCanvasPosition(position);
}

bool Node::IsInside(const Ref<Node>& ancestor) const {
  return ancestor == this || (parent && parent->IsInside(ancestor));
}

Ref<Node> Node::ChildAt(int index) const {
  return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> all;
  all.reserve(children.size());
  for (const auto& child : children) all.emplace_back(child.get());
  return all;
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto own = std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get);
  return static_cast<int>(own - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  const auto from = parent->children.begin() + SiblingIndex();
  const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  // With A B C D, moving A to 2 rotates the first three into B C A D; moving D to 1 rotates the
  // last three into A D B C.
  if (from < to) std::rotate(from, from + 1, to + 1);
  if (from > to) std::rotate(to, from, from + 1);
  if (from != to) Redraw();
}

void Node::BringToFront() {
  if (parent) SetSiblingIndex(parent->ChildCount() - 1);
}

Ref<Node> Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // For "A/B" the child A looks up "B"; without a slash the rest is empty and the child itself is
  // returned. Among siblings of the same name only the first is searched.
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  if (first == "..") return parent ? parent->Find(rest) : nullptr;
  for (const auto& child : children) {
    if (child->name == first) return child->Find(rest);
  }
  return nullptr;
}

Ref<Node> Node::Child(std::string_view path) const {
  Ref<Node> found = Find(path);
  if (!found) ThrowMissing(path);
  return found;
}

void Node::ThrowMissing(std::string_view path) const {
  throw MissingObject(Path() + "/" + std::string(path) + " 不存在或缺少组件");
}

Ref<Node> Node::FindDeep(std::string_view nodeName) const {
  if (name == nodeName) return const_cast<Node*>(this);
  for (const auto& child : children) {
    if (Ref<Node> found = child->FindDeep(nodeName)) return found;
  }
  return nullptr;
}

// Runs over the live lists, so `visit` must not add, remove or reorder children.
void Node::Walk(const std::function<void(Node&)>& visit) const {
  visit(const_cast<Node&>(*this));
  for (const auto& child : children) child->Walk(visit);
}

std::vector<Ref<Node>> Node::Subtree() const {
  std::vector<Ref<Node>> all;
  Walk([&all](Node& each) { all.emplace_back(&each); });
  return all;
}

std::vector<Ref<Component>> Node::ComponentsInSubtree() const {
  return GetAllInChildren<Component>();
}

Component& Node::Attach(std::unique_ptr<Component> component, Maker maker) {
  component->node = this;
  component->maker = maker;
  Redraw();
  return *components.emplace_back(std::move(component));
}

void Node::AddCreated(std::unique_ptr<Component> component, Maker maker) {
  Component& added = Attach(std::move(component), maker);
  added.RunCreation();
  added.RefreshShown();
}

void Node::RunCreation() {
  // A component that a hook attaches through Add is not in this snapshot; AddCreated has already
  // run its creation.
  const std::vector<Ref<Component>> all = ComponentsInSubtree();
  for (const Ref<Component>& component : all) {
    if (component) component->RunCreation();
  }
  for (const Ref<Component>& component : all) {
    if (component) component->RefreshShown();
  }
}

void Node::SetActive(bool active) {
  if (activeSelf == active || !IsAlive()) return;
  activeSelf = active;
  RefreshActive();
}

void Node::RefreshActive() {
  if (activeInTree == (activeSelf && (!parent || parent->activeInTree))) return;
  // Called directly because Redraw checks activeInTree, which is still false here when the node is
  // being shown.
  Stage::Get().Damage(*this);
  // Every flag is right before the first hook runs.
  std::vector<Ref<Component>> changed;
  Walk([&changed](Node& each) {
    const bool active = each.activeSelf && (!each.parent || each.parent->activeInTree);
    // Parents are visited first, so the parent's flag is already new. A child with activeSelf
    // false stays inactive when its parent is shown, and its components get no hook.
    if (std::exchange(each.activeInTree, active) == active) return;
    for (const auto& component : each.components) {
      if (!active) component->StopRoutines();
      changed.emplace_back(component.get());
    }
  });
  for (const Ref<Component>& component : changed) {
    if (component) component->RefreshShown();
  }
}

void Node::Redraw() const {
  if (activeInTree) Stage::Get().Damage(const_cast<Node&>(*this));
}

}  // namespace quorvel
