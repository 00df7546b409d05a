#include "table/cards/paicontrol.h"
#include "table/game_ui_manager.h"
#include "table/routes/table_routes.h"
#include "table/shell/feature_panels.h"

namespace quorvel {
namespace {

void coinFlyTocenterBack(const Reply&) { Paicontrol::GetInstance()->coinFlyTocenter726(); }

void HandsCaresBiggest(const Reply& push) {
  GameUIManager::GetSingleton()->setPaixingText(push.Text("type"));
}

void smallRoundEndTurn(const Reply& push) {
  Paicontrol::GetInstance()->SmallRoundOver();
  FeaturePanels::offerReview(*GameUIManager::GetSingleton(), push.TextOr("tip"));
}

}  // namespace

std::vector<Route> HandRoutes() {
  return {
      {"<VMStartGameNotify>", WhenReady(&GameUIManager::GameStart)},
      {"<qianZhu>", WhenReady(&GameUIManager::set627Dici)},
      {"<VMSomeOneXiaZhu>", WhenReady(&GameUIManager::somneOneXiaZhu)},
      {"<VMOperateType>", table_reply::Ignore},
      {"<maipai>", WhenReady(&GameUIManager::someOneMaiPai)},
      {"<coinFlyTocenter>", coinFlyTocenterBack},
      {"<VMPot>", WhenReady(&GameUIManager::SetDichi)},
      {"<VMSidePot>", WhenReady(&GameUIManager::showBianchi)},
      {"<VMCardInfo>", WhenReady(&Paicontrol::FaPaiDeskCenterLeft)},
      {"<HandsCaresBiggest>", WhenReady(HandsCaresBiggest)},
      {"<ShowPai>", WhenReady(&Paicontrol::showPai)},
      {"<VMWinner>", WhenReady(&Paicontrol::ShowWinner)},
      {"<smallRoundEnd>", smallRoundEndTurn},
  };
}

}  // namespace quorvel
