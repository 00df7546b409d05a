/*
 * Runs a component's life from creation through showing and hiding to destruction, and ties its
 * routines and delayed calls to the stage. State flags change before the hooks they guard, so a
 * hook that re-enters these methods does not run twice. Cloning takes two passes: StartClone makes
 * the twin, FinishClone fills in what depends on other objects.
 */
#include "engine/scene/component.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/scene/stage.h"

namespace quorvel {
namespace {

class DelayedCall : public Task {
 public:
  DelayedCall(Ref<Object> owner, double delay, bool repeats, std::function<void()> call)
      : Task(std::move(owner)), delay(delay), repeats(repeats), call(std::move(call)) {}

  void Advance() override {
    // Runs at most once a frame and not in the frame that created it, so even a zero delay waits
    // for the next one.
    if (Clock::Frame() == lastFrame || !Clock::HasReached(due)) return;
    lastFrame = Clock::Frame();
    // Counting from the due time avoids drift: with a delay of 0.5, a call due at 1.0 but run at
    // 1.02 is next due at 1.5. After a long frame ending at 3.0 it is due at 3.0, so missed calls
    // are not made up.
    due = std::max(due + delay, Clock::Now());
    if (!repeats) Stop();
    call();
  }

  double NextAdvance() const override { return due; }

 private:
  double delay;
  bool repeats;
  std::function<void()> call;
  // Reads the member above, so it must stay declared after it.
  double due = Clock::Now() + delay;
  int64_t lastFrame = Clock::Frame();
};

// Built on first use, because registrations run during static initialisation, whose order across
// source files is not fixed.
auto& Makers() {
  static std::map<std::string, Node::Maker, std::less<>> makers;
  return makers;
}

}  // namespace

Component::~Component() = default;

void Component::Destroy() {
  if (dying) return;
  RunDestruction();
  // The hook may have destroyed the whole node.
  if (!IsAlive()) return;
  EndLife();
  auto& all = node->components;
  const auto own = std::ranges::find(all, this, &std::unique_ptr<Component>::get);
  // The stage takes ownership before the slot is erased, as this object is still running and reads
  // its node below.
  Stage::Get().Bury(std::move(*own));
  all.erase(own);
  node->Redraw();
}

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) == value) return;
  node->Redraw();
  RefreshShown();
}

Job Component::StartRoutine(Routine routine) {
  const Ref<Task> task = Stage::Get().Run(std::make_unique<RoutineTask>(this, std::move(routine)));
  std::erase_if(routines, [](const Job& job) { return !job.IsRunning(); });
  // Listed before its first step, so that StopRoutines called from within that step reaches it.
  // The job is a copy because the step may start other routines and move the list's storage.
  Job job = routines.emplace_back(task);
  task->Advance();
  if (!IsActive()) job.Stop();
  return job;
}

void Component::StopRoutines() {
  for (const Job& job : routines) job.Stop();
  routines.clear();
}

void Component::WantFrames() const { Stage::Get().WantFrames(); }

void Component::WakeIn(double seconds) const { Stage::Get().WakeAt(Clock::Now() + seconds); }

Job Component::After(double seconds, std::function<void()> call) {
  return Job(
      Stage::Get().Run(std::make_unique<DelayedCall>(this, seconds, false, std::move(call))));
}

Job Component::Every(double seconds, std::function<void()> call) {
  return Job(Stage::Get().Run(std::make_unique<DelayedCall>(this, seconds, true, std::move(call))));
}

void Component::RunHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    LogFailure(node ? node->Path() : "组件", error);
  }
}

void Component::RunCreation() {
  if (!std::exchange(created, true)) RunHook(&Component::OnCreate);
}

void Component::RunDestruction() {
  // With the flag set first, RefreshShown sees the component as hidden, so OnHidden runs before
  // OnDestroy if it was shown.
  if (std::exchange(dying, true)) return;
  RefreshShown();
  if (created) RunHook(&Component::OnDestroy);
}

void Component::RefreshShown() {
  const bool showing = created && !dying && IsActiveAndEnabled();
  if (std::exchange(shown, showing) == showing) return;
  if (showing && !started) Stage::Get().QueueStart(this);
  RunHook(showing ? &Component::OnShown : &Component::OnHidden);
}

std::unique_ptr<Component> Component::StartClone() const {
  std::unique_ptr<Component> twin = Copy();
  // A class that only inherits Copy would be sliced by it.
  if (const Component* copy = twin.get(); copy && typeid(*copy) == typeid(*this)) {
    twin->isCopy = true;
  } else {
    // This twin has only its defaults until FinishClone applies the blueprint. Without a maker the
    // result is null.
    twin = maker ? maker() : nullptr;
  }
  if (twin) {
    twin->enabled = enabled;
    twin->blueprint = blueprint;
  }
  return twin;
}

// The map must already hold the pairs of the whole clone, since a reference without one keeps
// pointing at the source.
void Component::FinishClone(const CloneMap& map) {
  if (isCopy) {
    RemapRefs(map);
  } else if (blueprint) {
    Apply(*blueprint);
  }
}

bool RegisterComponent(std::string_view name, Node::Maker maker) {
  // The first maker registered under a name stays; a duplicate returns false.
  return Makers().emplace(name, maker).second;
}

Node::Maker FindComponentMaker(std::string_view name) {
  const auto found = Makers().find(name);
  return found == Makers().end() ? nullptr : found->second;
}

}  // namespace quorvel
