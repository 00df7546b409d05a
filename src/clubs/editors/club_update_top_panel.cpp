#include "clubs/editors/club_update_top_panel.h"

#include <algorithm>

#include "clubs/club_manager.h"
#include "core/net/net_mngr.h"
#include "device/pictures/show_picture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "uikit/style/shown_text.h"

namespace quorvel {
namespace {

constexpr int kTiers = 4;

constexpr int LevelOf(int tier) { return tier + 2; }

std::string UpgradeQuestion(const std::string& title, const std::string& cost) {
  const std::string question = "确定" + (title.empty() ? "升级" : title);
  if (cost.empty()) return question + "？升级将消耗钻石且不可撤销。";
  return question + "？将消耗 " + cost + " 钻石，升级后不可撤销。";
}

}  // namespace

QUORVEL_COMPONENT(ClubUpdateTopPanel);

void ClubUpdateTopPanel::OnCreate() {
  infoContent = Child("Tiers");
  OnTap("TitleBar/Back", &ClubUpdateTopPanel::Close);
  for (int tier = 0; tier < kTiers; ++tier) {
    const Ref<Button> button = infoContent->ChildAt(tier)->Child<Button>("updateBtn");
    button->onClick.Connect(this, [this, tier] { AskToUpgrade(tier); });
  }
}

void ClubUpdateTopPanel::OnAddStart() { ClubManager::SendForClub("c/getUpdateCost"); }

void ClubUpdateTopPanel::OnRemoveStart() { ClubManager::SendForClub("c/getClubInfo"); }

void ClubUpdateTopPanel::GetUpdateCostCallBack(const Reply& reply) {
  ShowPicture(Child<SpriteGraphic>("Club/ClubHead"), reply.TextOr("url"));
  Child<Label>("Club/ClubName")->SetText(reply.TextOr("name"));
  Child<Label>("Club/curMember")->SetText(reply.TextOr("currentPerson"));
  Child<Label>("Club/curManager")->SetText(reply.TextOr("currentManager"));
  SetLevel(reply.Int("level").value_or(1));
  const std::vector<Reply> offers = reply.ListOrEmpty("config");
  for (int tier = 0; tier < kTiers && tier < std::ssize(offers); ++tier) {
    ShowTier(tier, offers[tier]);
  }
}

void ClubUpdateTopPanel::ShowTier(int tier, const Reply& offer) {
  const Ref<Node> row = infoContent->ChildAt(tier);
  row->Child<Label>("updateBtn/costCoin")->SetText(offer.TextOr("cost"));
  if (tier == kTiers - 1) return;  // the top tier keeps its template's words
  const std::string people = offer.TextOr("maxPerson");
  row->Child<Label>("title")->SetText("升级至" + people + "人");
  row->Child<Label>("updateContent")
      ->SetText("提升俱乐部人数总量上限为" + people + "人\n可设管理员" + offer.TextOr("manager") +
                "人");
}

void ClubUpdateTopPanel::SetLevel(int value) {
  level = value;
  for (int tier = 0; tier < kTiers; ++tier) {
    infoContent->ChildAt(tier)->Child<Button>("updateBtn")->SetInteractable(LevelOf(tier) > level);
  }
}

void ClubUpdateTopPanel::AskToUpgrade(int tier) {
  const Ref<Node> row = infoContent->ChildAt(tier);
  const std::string question =
      UpgradeQuestion(TextShownOn(row->Child<Label>("title")),
                      TextShownOn(row->Child<Label>("updateBtn/costCoin")));
  ClubManager::Confirm(question, this, [this, tier] {
    orderedLevel = LevelOf(tier);
    NetMngr::Send("c/updateClub", {ClubManager::CurrentClubId(), std::to_string(orderedLevel)});
  });
}

void ClubUpdateTopPanel::UpdateClubCallBack(std::string_view success) {
  if (success == "1") SetLevel(std::max(level, orderedLevel));
}

}  // namespace quorvel
