#include "engine/scene/stage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"

namespace quorvel {
namespace {

// Clock::kFixedStep without the error of a float, which would add up over hours.
constexpr double kExactFixedStep = 0.02;

Stage* current = nullptr;

}  // namespace

Stage::Stage() : root(new Node("Stage")) {
  current = this;
  Clock::Reset();
  Input::Reset();
  root->SetPivot({0, 0});
  root->SetSize(kCanvasSize);
  sceneLayer = root->AddChild("Scene");
  sceneLayer->Stretch();
  persistentLayer = root->AddChild("Persistent");
  persistentLayer->Stretch();
}

Stage::~Stage() {
  sceneLayer->DestroyChildren();
  persistentLayer->DestroyChildren();
  for (const auto& task : tasks) task->Stop();
  Sweep();
  root.reset();
  current = nullptr;
}

Stage& Stage::Get() {
  if (!current) throw MissingObject("Stage 不存在");
  return *current;
}

void Stage::DefineScene(std::string name, SceneBuilder builder) {
  scenes[std::move(name)] = std::move(builder);
}

void Stage::BeginFrame(double seconds) {
  Renderer::NoteFrame(seconds);
  Clock::Advance(seconds);
  if (Clock::HasReached(wakeAt)) wakeAt = std::numeric_limits<double>::infinity();
  if (const auto name = std::exchange(sceneToLoad, std::nullopt)) ReplaceScene(*name);
  RunStarts();
}

void Stage::ReplaceScene(const std::string& name) {
  const auto scene = scenes.find(name);
  if (scene == scenes.end()) {
    LogError("场景不存在: {}", name);
    return;
  }
  sceneLayer->DestroyChildren();
  Renderer::NoteSceneChange();
  Invalidate();
  sceneName = name;
  Guarded(name, [&] { scene->second(sceneLayer); });
}

void Stage::Update() {
  while (Clock::HasReached(static_cast<double>(fixedSteps + 1) * kExactFixedStep)) {
    ++fixedSteps;
    RunHooks(&Component::OnFixedStep, &Component::hasFixedHook);
  }
  RunHooks(&Component::OnFrame, &Component::hasFrameHook);
  AdvanceTasks();
  RunStarts();
}

void Stage::EndFrame() {
  endingFrame = true;
  AdvanceTasks();
  endingFrame = false;
  Input::EndFrame();
  Sweep();
}

void Stage::Damage(Node& node) {
  invalid = true;
  if (IsCurrent(node.cover)) covered.Add(node.cover.all);
  if (!std::exchange(node.changed, true)) changed.emplace_back(&node);
  Relayout(node);
}

void Stage::Relayout(Node& node) {
  if (!arranging && !std::exchange(node.layoutChanged, true)) layoutChanged.emplace_back(&node);
}

Stage::Changes Stage::TakeChanges() {
  Changes changes{std::exchange(covered, {}), std::exchange(changed, {}),
                  std::exchange(repaintAll, false)};
  for (const Ref<Node>& node : changes.nodes) {
    if (node) node->changed = false;
  }
  return changes;
}

std::vector<Ref<Node>> Stage::TakeLayoutChanges() {
  std::vector<Ref<Node>> nodes = std::exchange(layoutChanged, {});
  for (const Ref<Node>& node : nodes) {
    if (node) node->layoutChanged = false;
  }
  return nodes;
}

int64_t Stage::StartPainting(bool whole) {
  ++paintings;
  if (whole) lastWholePainting = paintings;
  return paintings;
}

double Stage::NextWake() const {
  if (invalid || sceneToLoad || !starting.empty()) return Clock::Now();
  double wake = wakeAt;
  for (const auto& task : tasks) {
    if (task->IsRunning()) wake = std::min(wake, task->NextAdvance());
  }
  return std::max(wake, Clock::Now());
}

void Stage::SkipFixedStepsBefore(double time) {
  fixedSteps = std::max(fixedSteps, static_cast<int64_t>(std::floor(time / kExactFixedStep)));
}

Ref<Task> Stage::Run(std::unique_ptr<Task> task) {
  return tasks.emplace_back(std::move(task)).get();
}

void Stage::RunStarts() {
  // By index, here and below: a hook may add to the list.
  for (size_t i = 0; i < starting.size(); ++i) {
    Component* component = starting[i].Get();
    if (!component || !component->shown || std::exchange(component->started, true)) continue;
    running.emplace_back(component);
    component->RunHook(&Component::OnStart);
  }
  starting.clear();
}

void Stage::RunHooks(void (Component::*hook)(), bool Component::*wanted) {
  RunStarts();
  for (size_t i = 0; i < running.size(); ++i) {
    Component* component = running[i].Get();
    if (component && component->shown && component->*wanted) component->RunHook(hook);
  }
}

void Stage::AdvanceTasks() {
  for (size_t i = 0; i < tasks.size(); ++i) {
    Task& task = *tasks[i];
    if (task.IsRunning()) Guarded("任务", [&] { task.Advance(); });
  }
}

void Stage::Sweep() {
  std::erase_if(running, [](const Ref<Component>& component) {
    return !component || !(component->hasFrameHook || component->hasFixedHook);
  });
  // Tasks go before the components that their locals may still refer to.
  std::vector<std::unique_ptr<Task>> ended;
  for (auto& task : tasks) {
    if (!task->IsRunning()) ended.push_back(std::move(task));
  }
  std::erase(tasks, nullptr);
  ended.clear();
  while (!graveyard.empty()) std::exchange(graveyard, {});
}

}  // namespace quorvel
