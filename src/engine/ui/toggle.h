#pragma once

#include "engine/ui/control.h"

namespace quorvel {

class Toggle;

// Keeps at most one of its toggles on. In a template, the toggles below it join it.
class ToggleGroup : public Component {
 public:
  // In the order they joined.
  std::vector<Ref<Toggle>> Toggles() const;
  // The place in Toggles() of the one that is on, or -1.
  int SelectedIndex() const;
  // These do nothing for an index out of range, so a swipe may ask for the next tab blindly.
  void Select(int index);
  void SelectSilently(int index);
  void SetAllOff();

  // A toggle went on; after that toggle's own signal.
  Signal<int> onSelected;
  // Whether a tap may switch off the one that is on. Code always may.
  bool allowsSwitchOff = false;

 private:
  friend class Toggle;

  void Configure(const Attributes& attributes) override;

  std::vector<Ref<Toggle>> members;
};

// A switch, a check box or one choice of a group. Its child "On" is shown while it is on and its
// child "Off" while it is off; the graphics named in `tint` change colour.
class Toggle : public Control {
 public:
  bool IsOn() const { return on; }
  // Fires at once on a real change, hidden or not; in a group, after the one that goes off.
  void SetOn(bool value) { Set(value, true); }
  void SetOnSilently(bool value) { Set(value, false); }

  Ref<ToggleGroup> Group() const { return group; }
  void SetGroup(const Ref<ToggleGroup>& value);
  // For toggles made in code; either may be empty.
  void SetStateNodes(Ref<Node> shownWhenOn, Ref<Node> shownWhenOff);

  Signal<bool> onChanged;

 private:
  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Component> Copy() const override { return std::make_unique<Toggle>(*this); }
  void RemapRefs(const CloneMap& map) override;
  void OnCreate() override { ShowState(); }
  void HandleTap(Vec2 position) override;
  void Set(bool value, bool fire);
  void ShowState();

  bool on = false;
  Ref<ToggleGroup> group;
  Ref<Node> onNode;
  Ref<Node> offNode;
  std::vector<Ref<Graphic>> tinted;
  Color onColor;
  Color offColor;
};

}  // namespace quorvel
