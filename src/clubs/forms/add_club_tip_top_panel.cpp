#include "clubs/forms/add_club_tip_top_panel.h"

#include "clubs/club_manager.h"
#include "clubs/editors/counted_input.h"
#include "clubs/forms/club_create_top_panel.h"
#include "clubs/forms/club_edit_top_panel.h"
#include "clubs/tags/club_tag_display.h"
#include "engine/base/strings.h"
#include "engine/ui/label.h"

namespace quorvel {
namespace {

struct Kind {
  const char* title;
  const char* placeholder;
  int fontLimit;  // in characters
};

// In the order of TagType.
constexpr Kind kKinds[] = {
    {"俱乐部标签", "请输入俱乐部标签", 5},  {"俱乐部标签", "如：休闲局 / 打得开", 5},
    {"俱乐部名字", "请输入俱乐部名字", 12}, {"俱乐部联络", "Telegram / LINE / WhatsApp", 64},
    {"俱乐部简介", "请输入俱乐部简介", 56},
};

}  // namespace

QUORVEL_COMPONENT(AddClubTipTopPanel);

void AddClubTipTopPanel::OnCreate() {
  clubTagInput = Child<CountedInput>("Entry");
  OnTap("TitleBar/Back", &AddClubTipTopPanel::Close);
  OnTap("saveBtn", &AddClubTipTopPanel::Save);
  Child<InputField>("Entry/Input")->onSubmit.Connect(this, &AddClubTipTopPanel::Save);
}

void AddClubTipTopPanel::Open(TagType type) {
  curTagType = type;
  const Kind& kind = kKinds[type];
  Child<Label>("TitleBar/Title")->SetText(kind.title);
  clubTagInput->input->Placeholder()->SetText(kind.placeholder);
  clubTagInput->SetLimit(kind.fontLimit);
  ClubManager::Open(this);
}

void AddClubTipTopPanel::OnRemoveComplete() { clubTagInput->input->SetText(""); }

void AddClubTipTopPanel::Save() {
  if (!IsOnTop()) return;  // a second tap, while it slides out
  const std::string text = clubTagInput->input->Text();
  const bool isTag = curTagType == editTag || curTagType == createTag;
  if (IsBlank(isTag ? ClubTagDisplay::Clean(text) : text)) {
    return ClubManager::Show("请输入标签内容");
  }
  if (!clubTagInput->CheckLength()) return;
  Deliver(text);
  Close();
}

void AddClubTipTopPanel::Deliver(const std::string& text) {
  ClubEditTopPanel& editForm = *ClubManager::clubManager->clubEditTopPanel;
  switch (curTagType) {
    case editTag:
      return editForm.AddTag(text);
    case createTag:
      return ClubManager::clubManager->clubCreateTopPanel->AddTag(text);
    case clubNameEdit:
      return editForm.clubNameInput->SetText(text);
    case kefuEdit:
      if (editForm.seaContacts.telegram) editForm.seaContacts.telegram->SetText(text);
      return;
    case jianjieEdit:
      return editForm.jianJieInput->SetText(text);
  }
}

}  // namespace quorvel
