#pragma once

#include <functional>

#include "engine/scene/clock.h"
#include "engine/scene/job.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/signal.h"

namespace quorvel {

class Attributes;
class LayoutElement;
class Widget;
struct Blueprint;

// A behaviour on a node. An exception out of one of its hooks is logged and ends only that call.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  void Destroy();

  // These act on the node.
  void SetActive(bool active) { node->SetActive(active); }
  bool IsActive() const { return node && node->IsActive(); }
  Ref<Node> Find(std::string_view path) const { return node->Find(path); }
  Ref<Node> Child(std::string_view path) const { return node->Child(path); }
  template <class T>
  Ref<T> Find(std::string_view path) const {
    return node->Find<T>(path);
  }
  template <class T>
  Ref<T> Child(std::string_view path) const {
    return node->Child<T>(path);
  }

  // A disabled component is as if hidden while its node goes on.
  void SetEnabled(bool value);
  bool IsEnabled() const { return enabled; }
  bool IsActiveAndEnabled() const { return enabled && IsActive(); }

  // Runs the first step at once. The routine ends when the node is hidden or this is destroyed.
  Job StartRoutine(Routine routine);
  void StopRoutines();
  // Delayed calls go on while the node is hidden and end when this is destroyed.
  Job After(double seconds, std::function<void()> call);
  Job Every(double seconds, std::function<void()> call);

  // A frame hook that needs frames says so in each of them: the loop otherwise sleeps until input,
  // a message, a task or a timer is due. WakeIn asks for one frame that much later.
  void WantFrames() const;
  void WakeIn(double seconds) const;

  // Listens to the button at `path`, with a function or a method of this component.
  void OnTap(std::string_view path, std::function<void()> handler);
  template <class Self>
  void OnTap(std::string_view path, void (Self::*method)()) {
    OnTap(path, [self = static_cast<Self*>(this), method] { (self->*method)(); });
  }

  // Reads the component's attributes from its element of a template, before any creation hook.
  void Apply(const Blueprint& element);
  virtual Widget* AsWidget() { return nullptr; }
  virtual const LayoutElement* AsLayoutElement() const { return nullptr; }

  Ref<Node> node;

 protected:
  // For Copy: the copy has seen no hook and runs no routine.
  Component(const Component& other) : Object(other), enabled(other.enabled) {}

  virtual void Configure(const Attributes&) {}
  // Once, hidden or not, parents first: find children and connect signals here. The children's
  // widgets are ready to use; their other components have not been created yet.
  virtual void OnCreate() {}
  // Once, before the first frame in which it is active.
  virtual void OnStart() {}
  virtual void OnShown() {}
  virtual void OnHidden() {}
  virtual void OnDestroy() {}

  // A clone is made afresh from its template element, unless the class copies itself.
  virtual std::unique_ptr<Component> Copy() const { return nullptr; }
  virtual void RemapRefs(const CloneMap&) {}

 private:
  friend class Node;
  friend class Stage;

  // Only while active. Without an override the stage stops calling.
  virtual void OnFrame() { hasFrameHook = false; }
  virtual void OnFixedStep() { hasFixedHook = false; }

  void RunHook(void (Component::*hook)());
  void RunCreation();
  void RunDestruction();
  void RefreshShown();
  std::unique_ptr<Component> StartClone() const;
  void FinishClone(const CloneMap& map);

  Node::Maker maker = nullptr;
  const Blueprint* blueprint = nullptr;
  std::vector<Job> routines;
  bool enabled = true;
  bool created = false;
  bool shown = false;
  bool started = false;
  bool dying = false;
  bool isCopy = false;
  bool hasFrameHook = true;
  bool hasFixedHook = true;
};

bool RegisterComponent(std::string_view name, Node::Maker maker);
// Null for a name that nobody registered.
Node::Maker FindComponentMaker(std::string_view name);

// Lets templates name the class. Write it once, in the class's source file.
#define QUORVEL_COMPONENT(Type)                          \
  [[maybe_unused]] static const bool kRegistered##Type = \
      RegisterComponent(#Type, MakeComponent<Type>)

}  // namespace quorvel
