#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/ref.h"

namespace quorvel {

class CloneMap;
class Component;

// A rectangle in the tree. It owns its children and components; sibling order is draw order.
class Node final : public Object {
 public:
  ~Node() override;

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  // "/Main/Canvas/Top": the names from the scene's root down.
  std::string Path() const;

  // A new last child, centred and 100 x 100.
  Ref<Node> AddChild(std::string childName);
  // A copy of the subtree as the last child of `newParent`, without listeners.
  Ref<Node> Clone(const Ref<Node>& newParent) const;
  // Leaves the tree at once; the memory goes at the end of the frame.
  void Destroy();
  void DestroyChildren();

  Ref<Node> Parent() const { return parent; }
  // Becomes the last child and keeps its anchors and position.
  void SetParent(const Ref<Node>& newParent);
  // Becomes the last child and stays where it is on the screen.
  void SetParentInPlace(const Ref<Node>& newParent);
  // True for the node itself too.
  bool IsInside(const Ref<Node>& ancestor) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  // Empty for an index out of range.
  Ref<Node> ChildAt(int index) const;
  // A snapshot, so the tree may change while it is walked.
  std::vector<Ref<Node>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  void SendToBack() { SetSiblingIndex(0); }

  // Follows names joined by "/", hidden nodes too; ".." is the parent and "" the node itself. Find
  // gives an empty Ref where Child throws MissingObject naming the path.
  Ref<Node> Find(std::string_view path) const;
  Ref<Node> Child(std::string_view path) const;
  template <class T>
  Ref<T> Find(std::string_view path) const;
  template <class T>
  Ref<T> Child(std::string_view path) const;
  // The first node of that name in the subtree, depth first, this node included.
  Ref<Node> FindDeep(std::string_view nodeName) const;
  // This node and everything below it, parents first, hidden nodes too.
  std::vector<Ref<Node>> Subtree() const;

  // Attaches a component and runs its creation hook at once.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args);
  template <class T>
  Ref<T> Get() const;
  template <class T>
  Ref<T> GetOrAdd();
  // These look at this node first, and at hidden nodes too.
  template <class T>
  Ref<T> GetInParents() const;
  template <class T>
  Ref<T> GetInChildren() const;
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const;

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf; }
  // This node and all its ancestors are active.
  bool IsActive() const { return activeInTree; }

  // The anchors are fractions of the parent's rectangle. The position is the pivot's distance from
  // them, and the size delta is what the size adds to the box between them.
  Vec2 AnchorMin() const { return place.anchorMin; }
  Vec2 AnchorMax() const { return place.anchorMax; }
  Vec2 Pivot() const { return place.pivot; }
  Vec2 Position() const { return place.position; }
  Vec2 SizeDelta() const { return place.sizeDelta; }
  Vec2 Scale() const { return place.scale; }
  float Rotation() const { return place.rotation; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetPosition(Vec2 position);
  void SetX(float x) { SetPosition({x, place.position.y}); }
  void SetY(float y) { SetPosition({place.position.x, y}); }
  void SetSizeDelta(Vec2 sizeDelta);
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  // Degrees, counter-clockwise.
  void SetRotation(float degrees);

  // The corners' distances from the two anchors.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsets(Vec2 min, Vec2 max);
  // Fills the parent, less the insets.
  void Stretch(Insets insets = {});
  // Takes over anchors, pivot, position and size.
  void CopyRect(const Ref<Node>& source);

  // The real size, whatever the anchors.
  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 size);
  void SetSize(Axis axis, float size);
  void SetWidth(float width) { SetSize(kX, width); }
  void SetHeight(float height) { SetSize(kY, height); }

  // The pivot's distance from the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Vec2 CanvasPosition() const { return ToCanvas().origin; }
  void SetCanvasPosition(Vec2 position);
  // The rectangle around the pivot.
  Rect LocalRect() const { return RectIn(ParentRect()); }
  Rect CanvasRect() const { return ToCanvas().Apply(LocalRect()); }
  Transform ToCanvas() const;

  // For the engine's own walks, which do not change the tree.
  Rect RectIn(const Rect& parentRect) const;
  Transform TransformIn(const Rect& parentRect) const;
  std::span<const std::unique_ptr<Node>> OwnedChildren() const { return children; }
  std::span<const std::unique_ptr<Component>> OwnedComponents() const { return components; }
  const Node* ParentNode() const { return parent; }

  // What the node's last painting covered, in window pixels: by its own widgets, and by its whole
  // subtree. `paint` numbers the painting that measured it.
  struct Cover {
    Rect own;
    Rect all;
    int64_t paint = -1;
    // Where that painting drew it, when it drew it: its rectangle, and the transform, opacity and
    // clip that its widgets paint under. A node moves only with a change to it or above it, which
    // measures it again.
    bool isPlaced = false;
    Rect rect;
    Transform transform;
    float opacity = 1;
    Rect clip;
  };
  Cover& Covered() const { return cover; }

  // For building a subtree in one go: Attach runs no hook, and RunCreation then runs them all.
  using Maker = std::unique_ptr<Component> (*)();
  Component& Attach(std::unique_ptr<Component> component, Maker maker);
  void RunCreation();

 private:
  friend class Component;
  friend class Stage;

  struct Place {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 sizeDelta{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0;
  };

  explicit Node(std::string name);

  template <class Value>
  void Change(Value& field, Value value);
  void Redraw() const;
  Rect ParentRect() const;
  Vec2 AnchorPoint(const Rect& parentRect) const;
  std::unique_ptr<Node> TakeFromParent();
  void RefreshActive();
  std::vector<Ref<Component>> ComponentsInSubtree() const;
  void Walk(const std::function<void(Node&)>& visit) const;
  Node& CopyInto(Node& newParent, CloneMap& map) const;
  void AddCreated(std::unique_ptr<Component> component, Maker maker);
  [[noreturn]] void ThrowMissing(std::string_view path) const;

  std::string name;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  Place place;
  bool activeSelf = true;
  bool activeInTree = true;
  bool dying = false;
  bool changed = false;  // while the stage holds it as changed since the last painting
  bool layoutChanged = false;
  mutable Cover cover;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

template <class T>
Ref<T> Node::Find(std::string_view path) const {
  const Ref<Node> found = Find(path);
  return found ? found->Get<T>() : nullptr;
}

template <class T>
Ref<T> Node::Child(std::string_view path) const {
  Ref<T> found = Find<T>(path);
  if (!found) ThrowMissing(path);
  return found;
}

template <class T, class... Args>
Ref<T> Node::Add(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  Ref<T> added = component.get();
  Maker maker = nullptr;
  if constexpr (sizeof...(Args) == 0) maker = MakeComponent<T>;
  AddCreated(std::move(component), maker);
  return added;
}

template <class T>
Ref<T> Node::Get() const {
  for (const auto& component : components) {
    if (T* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

template <class T>
Ref<T> Node::GetOrAdd() {
  const Ref<T> found = Get<T>();
  return found ? found : Add<T>();
}

template <class T>
Ref<T> Node::GetInParents() const {
  const Ref<T> found = Get<T>();
  return found || !parent ? found : parent->GetInParents<T>();
}

template <class T>
Ref<T> Node::GetInChildren() const {
  Ref<T> found = Get<T>();
  for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
  return found;
}

template <class T>
std::vector<Ref<T>> Node::GetAllInChildren() const {
  std::vector<Ref<T>> all;
  Walk([&all](const Node& each) {
    for (const auto& component : each.components) {
      if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
    }
  });
  return all;
}

}  // namespace quorvel
