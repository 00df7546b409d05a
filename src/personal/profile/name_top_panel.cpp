#include "personal/profile/name_top_panel.h"

#include <fmt/format.h>

#include "core/net/net_mngr.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/static_data.h"
#include "engine/base/strings.h"
#include "engine/ui/widgets.h"

namespace quorvel {

QUORVEL_COMPONENT(NameTopPanel);

void NameTopPanel::OnCreate() {
  nameInputField = Child<InputField>("InputField");
  textCount = Child<Label>("Count");
  price = Child("Price");
  costDiamond = price->Child<Label>("Card/Cost/Value");
  myDiamond = price->Child<Label>("Card/Balance/Value");
  tipText = price->Child<Label>("Tip");

  nameInputField->SetLimit(MaxNickLen);
  nameInputField->onChanged.Connect(this, [this](const std::string&) { RefreshCount(); });
  OnTap("TitleBar/Back", &BasePlane::Close);
  OnTap("TitleBar/SaveBtn", &NameTopPanel::OnSaveClicked);
}

void NameTopPanel::OnAddStart() {
  nameInputField->SetText(StaticData::username);
  RefreshCount();
  nameInputField->Focus();
  NetMngr::Send("g/QDGetUpdatePar", {"3"});
}

void NameTopPanel::SetData(std::string_view cost, std::string_view balance) {
  costDiamond->SetText(cost);
  myDiamond->SetText(balance);
  tipText->SetText(fmt::format("提示 : 首次更改昵称免费, 之后每次修改需要{}钻石。", cost));
  price->SetActive(cost != "0");
}

void NameTopPanel::RefreshCount() {
  textCount->SetText(fmt::format("{}/{}", TextLength(nameInputField->Text()), MaxNickLen));
}

void NameTopPanel::OnSaveClicked() {
  std::string name = Trim(nameInputField->Text());
  if (name.empty()) return PopupCommon::Show("请输入昵称");
  if (TextLength(name) > MaxNickLen) {
    name = CutText(name, MaxNickLen);
    nameInputField->SetText(name);
  }
  if (name == StaticData::username) return PopupCommon::Show("昵称未改变");
  NetMngr::Send("g/QDModifierName", {name});
}

}  // namespace quorvel
