#include "engine/ui/control.h"

#include "engine/scene/clone_map.h"
#include "engine/template/attributes.h"
#include "engine/ui/canvas_group.h"

namespace quorvel {
namespace {

constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
constexpr float kPressedOpacity = 0.6f;
constexpr float kDisabledOpacity = 0.45f;

}  // namespace

bool Control::CanInteract() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  for (Ref<Node> above = node; above; above = above->Parent()) {
    const Ref<CanvasGroup> group = above->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return true;
}

Ref<Graphic> Control::TargetGraphic() const { return target ? target : node->Get<Graphic>(); }

void Control::Prepare(Painter::State& state, const Rect&) const {
  if (!showsFeedback) return;
  if (!interactable) {
    state.opacity *= kDisabledOpacity;
  } else if (pressed) {
    // With nothing of its own to darken, the whole control fades.
    const Ref<Graphic> graphic = TargetGraphic();
    if (!graphic || graphic->Alpha() == 0) state.opacity *= kPressedOpacity;
  }
}

void Control::SetPressed(bool value) {
  if (!Change(pressed, value)) return;
  if (const Ref<Graphic> graphic = TargetGraphic()) {
    graphic->SetTint(pressed && showsFeedback ? kPressedTint : kWhite);
  }
}

bool Control::HandleKey(const InputEvent& event) {
  if (event.key != Key::Enter && event.key != Key::Space) return false;
  if (!event.repeat) HandleTap(node->CanvasRect().Center());
  return true;
}

Vec2 Control::ToLocal(const Ref<Node>& space, Vec2 position) {
  return space->ToCanvas().Inverse().Apply(position);
}

void Control::Configure(const Attributes& attributes) {
  attributes.Read("interactable", interactable);
  attributes.Read("feedback", showsFeedback);
  attributes.Read("target", target);
}

void Control::RemapRefs(const CloneMap& map) { map.Remap(target); }

}  // namespace quorvel
