#include <fmt/core.h>

#include "core/shell/popups/popup_common.h"
#include "table/buy_in/approval_wait.h"
#include "table/buy_in/myjifeipai.h"
#include "table/game_ui_manager.h"
#include "table/model/game_manager.h"
#include "table/routes/table_routes.h"

namespace quorvel {
namespace {

constexpr int kUsualClaims = 5;
constexpr int kUsualApprovalSeconds = 60;

// Empty away from the table.
Ref<myjifeipai> Popup() {
  const Ref<GameUIManager> screen = GameUIManager::GetSingleton();
  return screen ? screen->_mjifenpai : nullptr;
}

void OnNeedToAddMoney(const Reply&) { Popup()->Open(myjifeipai::kTopUp); }

void OnStartAdReward(const Reply& reply) {
  if (!reply.Succeeded())
    return PopupCommon::ShowReply(reply, "广告暂时无法开始", NoMessage::Absent);
  if (!Popup()) return;
  const std::optional<int64_t> readyAt = reply.Int64("readyAt");
  if (!readyAt) return PopupCommon::Show("广告计时初始化失败，请重试");
  Popup()->BeginAdCountdown(reply.TextOr("token"), *readyAt,
                            reply.Int("remainingClaims").value_or(kUsualClaims));
}

void AnnounceReward(const Reply& reply) {
  std::string message = "已增加1500娱乐金币，不计入钱包";
  if (reply.Has("remainingClaims")) {
    message += fmt::format("，剩余可领取 {} 次", reply.Text("remainingClaims"));
  }
  PopupCommon::Show(message);
}

void OnClaimAdReward(const Reply& reply) {
  const Ref<myjifeipai> popup = Popup();
  if (reply.Succeeded()) {
    if (popup) popup->HideView();
    AnnounceReward(reply);
  } else if (popup && reply.Has("waitSeconds")) {
    popup->ExtendAdCountdown(reply.Int("waitSeconds").value_or(1));
    PopupCommon::Show("请继续等待广告倒计时完成");
  } else {
    if (popup) popup->ResetAdRewardState();
    PopupCommon::ShowReply(reply, "娱乐金币领取失败", NoMessage::Absent);
  }
}

void OnisWaitAuthor(const Reply& push) {
  GameUIManager::GetSingleton()->DairuTime->Begin(
      push.Int("keepTime").value_or(kUsualApprovalSeconds));
  table_reply::ShowToast(push);
}

void OnisRootAgree(const Reply& push) {
  GameUIManager::GetSingleton()->DairuTime->SetActive(false);
  table_reply::ShowToast(push);
  if (push.Text("agree") != "1") GameManager::GetSingleton()->roomFirstGetIn = true;
}

}  // namespace

std::vector<Route> BuyInRoutes() {
  return {
      {"<NeedToAddmoney>", WhenReady(OnNeedToAddMoney)},
      {"g/VMAddCoin", table_reply::ShowToast},
      {"g/cancelAddMoney", table_reply::ShowRefusal},
      {"g/QDStartEntertainmentAdReward", OnStartAdReward},
      {"g/QDClaimEntertainmentAdReward", OnClaimAdReward},
      {"<isWaitAuthor>", Deferred(OnisWaitAuthor)},
      {"<isRootAgree>", Deferred(OnisRootAgree)},
      // A seat does not show that another player waits for approval.
      {"<VMDesktopPlayerCheck>", table_reply::Ignore},
  };
}

}  // namespace quorvel
