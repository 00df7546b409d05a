#pragma once

#include "core/shell/popups/base_popup.h"

namespace quorvel {

class ToggleGroup;

// The player's own felt, deck, sound and quick raises. A choice applies at once and is stored, and
// each new table starts with the stored ones.
class RoomSetPopup : public BasePopup {
 public:
  // A number out of range gives the first.
  void ChooseDesk(int deskNum);
  void ChooseCard(int cardNum);

 private:
  void OnCreate() override;
  void BindChoices(std::string_view path, void (RoomSetPopup::*choose)(int));
  int Mark(std::string_view path, int choice);
  void BindSound();
  void ChooseKind(int kind);
  void ShowPresets();

  Ref<ToggleGroup> addToggles;  // the quick-raise slots
};

}  // namespace quorvel
