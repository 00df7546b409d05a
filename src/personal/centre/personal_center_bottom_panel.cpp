#include "personal/centre/personal_center_bottom_panel.h"

#include "clubs/club_manager.h"
#include "clubs/share/erweima_share_popup.h"
#include "core/net/net_mngr.h"
#include "core/shell/input/touch_move.h"
#include "core/shell/planes/plane_manager.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/static_data.h"
#include "device/pictures/game_tools.h"
#include "engine/platform/platform.h"
#include "engine/ui/widgets.h"
#include "hall/hall_manager.h"
#include "personal/profile/personal_info_top_panel.h"
#include "personal/services/services_top_panel.h"
#include "personal/settings/setting_top_panel.h"
#include "personal/shop/shop_diamond_top_panel.h"
#include "personal/shop/shop_gold_top_panel.h"
#include "records/friends/friend_top_panel.h"
#include "records/games/score_bottom_panel.h"
#include "records/hands/my_pai_pu_top_panel.h"
#include "records/statistics/my_data_top_panel.h"
#include "uikit/style/ui_text_compat.h"
#include "uikit/widgets/circle_image.h"

namespace quorvel {
namespace {

// Opens one of the hall's screens as a top plane.
template <auto kScreen>
void Open() {
  HallManager& hall = *HallManager::GetSingleton();
  hall.planeManager->AddTopPlane(hall.*kScreen);
}

constexpr std::pair<const char*, void (*)()> kMenu[] = {
    {"modificationBtn", Open<&HallManager::personalInfoTopPanel>},
    {"Balances/diamondBtn", Open<&HallManager::shopDiamondTopPanel>},
    {"Balances/goldBtn", Open<&HallManager::shopGoldTopPanel>},
    {"Play/myData", Open<&HallManager::myDataTopPanel>},
    {"Play/myScore", Open<&HallManager::scoreBottomPanel>},
    {"Play/myPai", Open<&HallManager::myPaiPuTopPanel>},
    {"Play/friend", Open<&HallManager::friendTopPanel>},
    {"Service/share", [] { ClubManager::GetSingleton()->erweimaPopup->ShowView(); }},
    {"Service/serives", Open<&HallManager::servicesTopPanel>},
    {"Service/setting", Open<&HallManager::settingTopPanel>},
};

}  // namespace

QUORVEL_COMPONENT(PersonalCenterBottomPanel);

void PersonalCenterBottomPanel::OnCreate() {
  const Ref<Node> content = Child("Scroll View/Viewport/Content");
  icon = content->Child<CircleImage>("modificationBtn/Icon");
  sex0 = icon->Child("sex0");
  sex1 = icon->Child("sex1");
  playerName = content->Child<Label>("modificationBtn/Name");
  id = content->Child<Label>("modificationBtn/ID");
  signature = content->Child<Label>("modificationBtn/Signature");
  diamond = content->Child<Label>("Balances/diamondBtn/Amount");
  gold = content->Child<Label>("Balances/goldBtn/Amount");
  UiTextCompat::StyleBalanceLabel(diamond);
  UiTextCompat::StyleBalanceLabel(gold);
  for (const auto& [path, open] : kMenu) content->Child<Button>(path)->onClick.Connect(this, open);
}

void PersonalCenterBottomPanel::OnAddStart() { TouchMove::ClearActions(); }

void PersonalCenterBottomPanel::OnAddComplete() { NetMngr::Send("g/QDGetPlayerInfo"); }

void PersonalCenterBottomPanel::RememberRecord(const Reply& record) {
  StaticData::url = record.Text("playerURL");
  StaticData::ID = record.Text("playerID");
  StaticData::username = record.Text("playerName");
  StaticData::sex = record.Text("playerSex");
  StaticData::signature = record.Text("playerSignature");
  StaticData::diamond = record.Int("playerDiamond").value_or(StaticData::diamond);
  StaticData::gold = record.Int("playerGold").value_or(StaticData::gold);
}

void PersonalCenterBottomPanel::SetData(const Reply& record) {
  RememberRecord(record);
  SetName(StaticData::username);
  LoadHead(StaticData::url);
  id->SetText("ID:" + StaticData::ID);
  signature->SetText(StaticData::signature);
  sex1->SetActive(StaticData::sex == "1");
  sex0->SetActive(StaticData::sex != "1");
  if (record.Has("playerDiamond")) diamond->SetText(record.Text("playerDiamond"));
  if (record.Has("playerGold")) gold->SetText(record.Text("playerGold"));
  AdviseOnPassword(record.Is("hasPassword", "1"));
}

void PersonalCenterBottomPanel::SetName(std::string_view name) { playerName->SetText(name); }

void PersonalCenterBottomPanel::LoadHead(std::string url) {
  headLoad.Stop();
  headLoad = GameTools::GetTextureFromNet(this, std::move(url),
                                          [this](const Sprite& head) { SetIconSprite(head); });
}

void PersonalCenterBottomPanel::SetIconSprite(const Sprite& picture) { icon->SetSprite(picture); }

// The advice is due once after each login to an account without a password.
void PersonalCenterBottomPanel::AdviseOnPassword(bool hasPassword) {
  Preferences& preferences = Platform::Preferences();
  const bool isDue = preferences.GetInt("needSetPasswordTip") == 1;
  preferences.SetInt("hasPassword", hasPassword);
  if (hasPassword || isDue) preferences.SetInt("needSetPasswordTip", 0);
  if (hasPassword || !isDue) return;
  PopupCommon::Confirm("建议在「设置」中设置登录密码，下次可用用户ID直接登录", this,
                       Open<&HallManager::settingTopPanel>);
}

}  // namespace quorvel
