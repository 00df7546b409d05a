#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "engine/scene/component.h"

namespace quorvel {

// The tree of nodes and all that runs in it: the current scene, the persistent nodes above it, the
// hooks and the tasks. One exists at a time.
class Stage {
 public:
  using SceneBuilder = std::function<void(const Ref<Node>& parent)>;

  Stage();
  // Runs the destroy hooks of all that is left.
  ~Stage();
  static Stage& Get();

  // The whole canvas, with its pivot at the bottom left.
  Ref<Node> Root() const { return root.get(); }
  // What a scene load empties.
  Ref<Node> SceneLayer() const { return sceneLayer; }
  // What survives scene loads and is drawn above the scene.
  Ref<Node> PersistentLayer() const { return persistentLayer; }
  void Persist(const Ref<Node>& node) { node->SetParent(persistentLayer); }

  void DefineScene(std::string name, SceneBuilder builder);
  // Replaces the scene at the start of the next frame; the last request wins.
  void LoadScene(std::string name) { sceneToLoad = std::move(name); }
  const std::string& SceneName() const { return sceneName; }

  // A frame is these three in turn. Input is handled after the first, drawing after the second.
  void BeginFrame(double seconds);
  void Update();
  void EndFrame();
  bool IsEndingFrame() const { return endingFrame; }

  // Something on the screen has changed since it was last drawn, in a way that calls for all of
  // it to be repainted.
  void Invalidate() { invalid = repaintAll = true; }
  bool IsInvalid() const { return invalid; }
  // This frame runs only because the last one drew, for the hooks that answer a change. A hook that
  // moves something by itself, a little each frame, may leave it until its next visible change is
  // due; in every other frame it shows where it is exactly.
  bool IsEcho() const { return echo; }
  void SetEcho(bool value) { echo = value; }
  void MarkDrawn() { invalid = false; }

  // A change to the node that may show: what its last painting covered is repainted, together with
  // what it covers now, and the layout that holds it is laid out again. Its subtree goes with it.
  void Damage(Node& node);
  // A change that moves no pixel but may move the layout around the node.
  void Relayout(Node& node);

  // What changed since the last painting that took it.
  struct Changes {
    Region covered;  // in window pixels, by what changed or went
    std::vector<Ref<Node>> nodes;
    bool all = false;
  };
  Changes TakeChanges();
  std::vector<Ref<Node>> TakeLayoutChanges();
  // While set, the layout's own moves are not taken as changes to lay out again.
  void SetArranging(bool value) { arranging = value; }

  // Numbers the paintings that measure what nodes cover. A cover measured before the last painting
  // of the whole screen is out of date.
  int64_t StartPainting(bool whole);
  bool IsCurrent(const Node::Cover& cover) const { return cover.paint >= lastWholePainting; }

  // Asks for the next frame at the frame rate. A hook that needs frames (a countdown, a motion)
  // asks in each of its frames; without asking, the loop may sleep until something wakes it.
  void WantFrames() { WakeAt(Clock::Now()); }
  // Asks for a frame once the clock reaches `time`; that frame forgets it. A fixed hook asks for
  // the next step so, since a frame need not hold a step.
  void WakeAt(double time) { wakeAt = std::min(wakeAt, time); }
  // When the next frame is needed, as a clock time: now for the next frame, infinity for none until
  // input or another thread wakes the loop.
  double NextWake() const;
  // Fixed steps due before `time` are not run. For a loop that slept: nothing needed them.
  void SkipFixedStepsBefore(double time);
  // The fixed steps due so far, run or skipped: a hook that sleeps between its steps counts those
  // that it slept through from here.
  int64_t FixedSteps() const { return fixedSteps; }

  Ref<Task> Run(std::unique_ptr<Task> task);
  std::span<const std::unique_ptr<Task>> Tasks() const { return tasks; }

 private:
  friend class Component;
  friend class Node;

  void Bury(std::unique_ptr<Object> object) { graveyard.push_back(std::move(object)); }
  void QueueStart(Ref<Component> component) { starting.push_back(std::move(component)); }
  void ReplaceScene(const std::string& name);
  void RunStarts();
  void RunHooks(void (Component::*hook)(), bool Component::*wanted);
  void AdvanceTasks();
  void Sweep();

  std::unique_ptr<Node> root;
  Ref<Node> sceneLayer;
  Ref<Node> persistentLayer;
  std::map<std::string, SceneBuilder> scenes;
  std::string sceneName;
  std::optional<std::string> sceneToLoad;
  std::vector<Ref<Component>> starting;
  std::vector<Ref<Component>> running;
  std::vector<std::unique_ptr<Task>> tasks;
  std::vector<std::unique_ptr<Object>> graveyard;
  int64_t fixedSteps = 0;
  Region covered;
  std::vector<Ref<Node>> changed;
  std::vector<Ref<Node>> layoutChanged;
  int64_t paintings = 0;
  int64_t lastWholePainting = 0;
  double wakeAt = 0;
  bool invalid = true;
  bool echo = false;
  bool repaintAll = true;
  bool arranging = false;
  bool endingFrame = false;
};

}  // namespace quorvel
