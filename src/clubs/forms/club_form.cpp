#include "clubs/forms/club_form.h"

#include "clubs/club_manager.h"
#include "clubs/forms/club_form_scroll_ui.h"
#include "clubs/tags/club_tag_display.h"
#include "clubs/tags/club_tag_item_ui.h"
#include "core/shell/planes/plane_manager.h"
#include "device/pictures/built_in_heads.h"
#include "device/pictures/show_picture.h"
#include "engine/ui/widgets.h"
#include "hall/hall_manager.h"
#include "uikit/widgets/circle_image.h"

namespace quorvel {
namespace {

constexpr char kTooManyChips[] = "标签达到上限！";

}  // namespace

void ClubForm::OnCreate() {
  clubHead = Child<CircleImage>("ClubHead");
  // The rows lie in the sections of the form's column.
  clubNameInput = node->FindDeep("clubName")->Get<InputField>();
  clubTipsContent = node->FindDeep("ClubTips")->Child("Scroll View/Viewport/Content");
  addBtn = clubTipsContent->Child<Button>("AddTip/addBtn");
  seaContacts = ClubSeaContactUi::EnsureInputs(node, {"kefuTG", "kefuTelegram", "kefuWX"});
  ClubFormScrollUi::Ensure(node);

  OnTap("ToggleGroup/Back", &ClubForm::Close);
  OnTap("ClubHead", &ClubForm::OpenIconPicker);
  OnTap("camreaBtn", &ClubForm::OpenIconPicker);
  addBtn->onClick.Connect(this, &ClubForm::OpenTagEntry);
  ClubFormScrollUi::FindSaveButton(node)->onClick.Connect(this, &ClubForm::Save);
}

void ClubForm::OnAddStart() {
  ClubFormScrollUi::Ensure(node);
  for (const Ref<Node>& chip : Chips()) chip->Destroy();
  RefreshChips();
}

void ClubForm::OnRemoveComplete() {
  if (!Navigator()->IsInStack(this)) OnClosed();
}

void ClubForm::OpenIconPicker() {
  if (HallManager::singleton) HallManager::singleton->OpenSystemHeadPicker(pickerMode);
}

void ClubForm::ApplySystemHead(int index) {
  ShowIcon(ClubHeads::Id(index >= 1 && index <= ClubHeads::kCount ? index : 1));
}

void ClubForm::ShowIcon(std::string address) {
  LoadImageUrl = std::move(address);
  ShowPicture(clubHead, LoadImageUrl);
}

std::vector<Ref<Node>> ClubForm::Chips() const {
  std::vector<Ref<Node>> chips = clubTipsContent->Children();
  std::erase_if(
      chips, [](const Ref<Node>& each) { return !each->IsActiveSelf() || !each->Get<Toggle>(); });
  return chips;
}

bool ClubForm::IsFull() const { return Chips().size() >= ClubTagDisplay::MaxCount; }

void ClubForm::AddChips(const std::vector<std::string>& tags) {
  for (const std::string& tag : tags) {
    const Ref<Node> chip = clubTipsContent->ChildAt(0)->Clone(clubTipsContent);
    ClubTagItemUi::Setup(clubTipsContent, chip, tag, [this, chip] {
      chip->Destroy();
      RefreshChips();
    });
  }
  RefreshChips();
}

void ClubForm::RefreshChips() {
  addBtn->SetInteractable(!IsFull());
  addBtn->Child<Label>("Text")->SetText(IsFull() ? "已满4个" : "+添加");
  ClubFormScrollUi::RefreshStack(node);
}

void ClubForm::OpenTagEntry() {
  if (IsFull()) return ClubManager::Show(kTooManyChips);
  ClubManager::clubManager->addClubTipTopPanel->Open(tagType);
}

void ClubForm::AddTag(std::string_view text) {
  const std::string tag = ClubTagDisplay::Clean(text);
  if (tag.empty()) return ClubManager::Show("请输入标签内容");
  if (IsFull()) return ClubManager::Show(kTooManyChips);
  AddChips({tag});
}

void ClubForm::Save() {
  const size_t count = ClubTagDisplay::CollectSelected(clubTipsContent).size();
  if (count == 0) return ClubManager::Show("请至少保留一个俱乐部标签");
  if (count > ClubTagDisplay::MaxCount) return ClubManager::Show("最多上传四个标签");
  SendProfile();
}

void ClubForm::AppendProfile(Arguments& arguments) const {
  arguments.Add(LoadImageUrl);
  arguments.Add(clubNameInput->Text());
  for (const auto& contact : {seaContacts.telegram, seaContacts.line, seaContacts.whatsapp}) {
    arguments.Add(ClubSeaContactUi::SafeText(contact));
  }
  arguments.Add(ClubTagDisplay::Join(ClubTagDisplay::CollectSelected(clubTipsContent)));
}

}  // namespace quorvel
