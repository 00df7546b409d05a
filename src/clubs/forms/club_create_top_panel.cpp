#include "clubs/forms/club_create_top_panel.h"

#include "clubs/club_manager.h"
#include "clubs/forms/club_form_scroll_ui.h"
#include "clubs/tags/club_tag_display.h"
#include "core/net/net_mngr.h"
#include "core/shell/static_data.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "hall/hall_manager.h"

namespace quorvel {
namespace {

const std::vector<std::string> DefaultClubTags = {"休闲局", "打得开", "不冷加", "深筹码"};

}  // namespace

QUORVEL_COMPONENT(ClubCreateTopPanel);

ClubCreateTopPanel::ClubCreateTopPanel()
    : ClubForm(AddClubTipTopPanel::createTag, HeadPicker::ClubCreate) {}

void ClubCreateTopPanel::OnCreate() {
  coinTip = node->FindDeep("Coin")->Child<Label>("Text");
  curCoin = node->FindDeep("Coin")->Child<Label>("Text (1)");
  ClubForm::OnCreate();
  clubNameInput->SetLimit(12);
}

void ClubCreateTopPanel::OnAddStart() {
  ClubForm::OnAddStart();
  ApplySystemHead(1);
  NetMngr::Send("c/getDiamondCost");
}

void ClubCreateTopPanel::OnAddComplete() {
  // The server expects null while no club has been opened.
  const std::string clubId = ClubManager::CurrentClubId();
  NetMngr::Send("c/setClubTag", {clubId.empty() ? Argument(nullptr) : Argument(clubId), "0"});
  ShowBalance();
}

void ClubCreateTopPanel::OnClosed() {
  for (const Ref<InputField>& input : node->GetAllInChildren<InputField>()) input->SetText("");
}

void ClubCreateTopPanel::GetDiamondCost(const Reply& reply) {
  coinTip->SetText("花费：" + reply.TextOr("DiamondCost", "0"));
  ShowBalance();
}

void ClubCreateTopPanel::ShowBalance() {
  curCoin->SetText("余额：" + std::to_string(StaticData::diamond));
  ClubFormScrollUi::RefreshDiamondRow(node);
}

void ClubCreateTopPanel::SetClubTagCallBack(const Reply& reply) {
  const std::vector<std::string> proposed = ClubTagDisplay::Split(reply.TextOr("tag"));
  AddChips(proposed.empty() ? DefaultClubTags : proposed);
}

void ClubCreateTopPanel::SendProfile() {
  Arguments arguments;
  AppendProfile(arguments);
  NetMngr::Send("c/createClub", arguments);
}

}  // namespace quorvel
