#include "engine/ui/toggle.h"

#include <algorithm>
#include <utility>

#include "engine/scene/clone_map.h"
#include "engine/template/attributes.h"
#include "engine/template/theme.h"

namespace quorvel {

QUORVEL_COMPONENT(ToggleGroup);
QUORVEL_COMPONENT(Toggle);

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  std::vector<Ref<Toggle>> alive = members;
  std::erase(alive, nullptr);
  return alive;
}

int ToggleGroup::SelectedIndex() const {
  const std::vector<Ref<Toggle>> all = Toggles();
  const auto found = std::ranges::find_if(all, [](const Ref<Toggle>& one) { return one->IsOn(); });
  return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

void ToggleGroup::Select(int index) {
  if (const auto all = Toggles(); index >= 0 && index < std::ssize(all)) all[index]->SetOn(true);
}

void ToggleGroup::SelectSilently(int index) {
  const std::vector<Ref<Toggle>> all = Toggles();
  if (index >= 0 && index < std::ssize(all)) all[index]->SetOnSilently(true);
}

void ToggleGroup::SetAllOff() {
  for (const Ref<Toggle>& toggle : Toggles()) {
    if (toggle) toggle->SetOn(false);
  }
}

void ToggleGroup::Configure(const Attributes& attributes) {
  attributes.Read("allowSwitchOff", allowsSwitchOff);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& value) {
  if (group) std::erase_if(group->members, [&](const auto& one) { return !one || one == this; });
  group = value;
  if (group) group->members.emplace_back(this);
}

void Toggle::SetStateNodes(Ref<Node> shownWhenOn, Ref<Node> shownWhenOff) {
  onNode = std::move(shownWhenOn);
  offNode = std::move(shownWhenOff);
  ShowState();
}

void Toggle::Set(bool value, bool fire) {
  if (std::exchange(on, value) == value) return;
  ShowState();
  if (value && group) {
    for (const Ref<Toggle>& other : group->Toggles()) {
      if (other && other != this) other->Set(false, fire);
    }
  }
  // A listener of the one that went off may have chosen again.
  if (!fire || on != value) return;
  onChanged.Emit(value);
  if (value && on && group) group->onSelected.Emit(group->SelectedIndex());
}

void Toggle::HandleTap(Vec2) {
  if (!on || !group || group->allowsSwitchOff) SetOn(!on);
}

void Toggle::ShowState() {
  if (onNode) onNode->SetActive(on);
  if (offNode) offNode->SetActive(!on);
  for (const Ref<Graphic>& graphic : tinted) {
    if (graphic) graphic->SetColor(on ? onColor : offColor);
  }
}

void Toggle::Configure(const Attributes& attributes) {
  Control::Configure(attributes);
  attributes.Read("on", on);
  onNode = Find("On");
  offNode = Find("Off");
  attributes.Read("whenOn", onNode);
  attributes.Read("whenOff", offNode);
  attributes.Read("tint", tinted);
  onColor = attributes.Get("onColor", ThemeColor("brightGold"));
  offColor = attributes.Get("offColor", ThemeColor("dim"));
  if (attributes.Get("grouped", true)) SetGroup(node->GetInParents<ToggleGroup>());
}

void Toggle::RemapRefs(const CloneMap& map) {
  Control::RemapRefs(map);
  map.Remap(onNode);
  map.Remap(offNode);
  for (Ref<Graphic>& graphic : tinted) map.Remap(graphic);
  map.Remap(group);
  if (group && group->SelectedIndex() >= 0) on = false;
  SetGroup(group);
}

}  // namespace quorvel
