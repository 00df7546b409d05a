#pragma once

#include "clubs/contacts/club_sea_contact_ui.h"
#include "clubs/forms/add_club_tip_top_panel.h"
#include "core/net/request.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

class Button;
class CircleImage;

// What the create and the edit form share: the icon, the name, the contacts and the tag chips.
class ClubForm : public BasePlane {
 public:
  // From the tag entry screen.
  void AddTag(std::string_view text);
  // From the icon picker; an index that names no icon gives the first.
  void ApplySystemHead(int index);

  Ref<InputField> clubNameInput;
  ClubSeaContactUi::Fields seaContacts;

 protected:
  ClubForm(AddClubTipTopPanel::TagType tagType, int pickerMode)
      : tagType(tagType), pickerMode(pickerMode) {}

  void OnCreate() override;
  void OnAddStart() override;
  void ShowIcon(std::string address);
  void AddChips(const std::vector<std::string>& tags);
  // The icon, the name, the three contacts and the tags, as both save requests carry them.
  void AppendProfile(Arguments& arguments) const;

 private:
  virtual void SendProfile() = 0;
  // The form was closed, and not just covered by the tag entry screen.
  virtual void OnClosed() = 0;

  void OnRemoveComplete() final;
  void OpenIconPicker();
  std::vector<Ref<Node>> Chips() const;
  bool IsFull() const;
  void RefreshChips();
  void OpenTagEntry();
  void Save();

  AddClubTipTopPanel::TagType tagType;
  int pickerMode;
  Ref<CircleImage> clubHead;
  std::string LoadImageUrl;
  Ref<Node> clubTipsContent;  // the hidden chip to copy, the chips, and the add chip
  Ref<Button> addBtn;
};

}  // namespace quorvel
