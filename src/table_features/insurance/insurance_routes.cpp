#include "core/shell/planes/plane_manager.h"
#include "core/shell/popups/tip.h"
#include "core/shell/static_function.h"
#include "engine/base/numbers.h"
#include "hall/create/room_rules.h"
#include "table/game_ui_manager.h"
#include "table/routes/table_routes.h"
#include "table_features/insurance/insurance_info.h"
#include "table_features/insurance/insurance_panel.h"
#include "table_features/insurance/insurance_rule_popup.h"
#include "table_features/table_features.h"

namespace quorvel {
namespace {

using table_reply::Ignore;
using table_reply::ShowDialog;
using table_reply::ShowToast;

// The outcomes of "<InsuranceTip>" that need no more than a toast, by type.
constexpr std::pair<std::string_view, std::string_view> kOutcomeToasts[] = {
    {"2", "风险无需控制，继续发牌"},       {"3", "多名玩家领先，直接发牌"},
    {"4", "领先玩家选择直接发牌"},         {"5", "保险未买中，玩家被反超"},
    {"6", "玩家继续领先，结算时扣除保费"},
};

Ref<InsurancePanel> Panel() { return GameUIManager::GetSingleton()->insurancePanel; }
Ref<InsuranceInfo> Notice() { return GameUIManager::GetSingleton()->insuranceInfoPopup; }

void OnGetInsuranceData(const Reply& offer) {
  InsurancePanel::StopMirror();
  GameUIManager::GetSingleton()->planeManager->AddTopPlane(Panel());
  Panel()->SetData(offer.With("isMine", Reply::FromText("1")));
}

void OnGetBaoBenDengLi(const Reply& reply) {
  reply.Succeeded() ? Panel()->ShowPricing(reply) : ShowToast(reply);
}

void OnBuyInsurance(const Reply& reply) { reply.Succeeded() ? Panel()->Close() : ShowToast(reply); }

// Giving up ends the offer as buying does.
void OnCancelInsurance(const Reply& reply) { OnBuyInsurance(reply); }

void OnBuyInsuranceAddTime(const Reply& reply) {
  ShowToast(reply);
  if (!reply.Succeeded()) return;
  // The countdown may have closed the panel while the request was under way; the server still
  // waits for the buyer.
  if (Panel()->IsMine() && !Panel()->IsOnTop()) {
    GameUIManager::GetSingleton()->planeManager->AddTopPlane(Panel());
  }
  Panel()->ShowExtraTime(reply);
}

void OnGetInsuranceTimeDiamond(const Reply& reply) {
  Panel()->ShowTimePrice(reply.Text("diamond"));
}

void OnSyncInsurance(const Reply& reply) {
  if (!reply.Succeeded()) ShowDialog(reply);
}

void OnSyncInsuranceN(const Reply& state) {
  const float seconds = ParseFloat(state.Text("timer")).value_or(0);
  if (Notice()->IsActive()) Notice()->timer = seconds;
  if (Panel()->IsActive()) Panel()->RestartCountdown(seconds);
  StaticFunction::_instance->data = state;
}

void OnLookInsurance(const Reply& buyer) {
  InsurancePanel::StopMirror();
  Notice()->SetData(buyer);
}

void OnGetInsuranceInitData(const Reply& reply) {
  if (!reply.Succeeded()) return ShowDialog(reply);
  // The user's own offer may have come while the request was under way, or the user may have
  // closed the panel: opening it again asks anew, and the buyer's last report waits till then.
  if (Panel()->IsBuying() || !Panel()->IsOnTop()) return;
  Panel()->SetData(reply.With("isMine", Reply::FromText("0")));
  StaticFunction::_instance->isSync = true;
}

void OnInsuranceLater(const Reply& purchase) {
  Panel()->Close();
  Notice()->SetLaterData(purchase);
}

void OncancelInsurance(const Reply&) {
  Panel()->Close();
  Notice()->HideView();
}

void OnInsuranceTip(const Reply& outcome) {
  for (const auto& [type, text] : kOutcomeToasts) {
    if (outcome.Text("type") == type) return Tip::Show(text);
  }
  Notice()->setInfo(outcome);
}

void OngetPeilv(const Reply& reply) {
  GameUIManager::GetSingleton()->insuranceRulePopup->GetInsurancePeiLvCallBack(reply);
}

}  // namespace

void FindInsurancePanels(GameUIManager& table) {
  table.insurancePanel = table.Child<InsurancePanel>("InsurancePanel");
  table.insuranceInfoPopup = table.Child<InsuranceInfo>("InsuranceInfo");
  ChooseInsuranceRules(table);
}

void ChooseInsuranceRules(GameUIManager& table) {
  table.insuranceRulePopup = table.Child<InsuranceRulePopup>(
      table.gameType == static_cast<int>(PokerGame::ShortDeck) ? "InsuranceRulePopup2"
                                                               : "InsuranceRulePopup");
}

std::vector<Route> InsuranceRoutes() {
  return {
      {"<Insurance>", OnGetInsuranceData},
      {"g/QDGetBaoBenDengLi", OnGetBaoBenDengLi},
      {"g/QDBuyInsurance", OnBuyInsurance},
      {"g/QDCancelInsurance", OnCancelInsurance},
      {"g/QDBuyInsuranceAddTime", OnBuyInsuranceAddTime},
      {"g/QDGetInsuranceTimeDiamond", OnGetInsuranceTimeDiamond},
      {"g/QDSyncInsurance", OnSyncInsurance},
      {"<SyncInsurance>", OnSyncInsuranceN},
      {"<LookInsurance>", OnLookInsurance},
      {"g/QDGetInsuranceInitData", OnGetInsuranceInitData},
      {"<InsuranceLater>", OnInsuranceLater},
      {"<cancelInsurance>", OncancelInsurance},
      {"<InsuranceTip>", OnInsuranceTip},
      {"g/getInsurancePeiLv", OngetPeilv},
      {"<VMInsurance>", Ignore},
      {"g/VMInsurance", Ignore},
      {"g/VMUpdateInsurance", Ignore},
  };
}

}  // namespace quorvel
