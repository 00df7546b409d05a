// The advertising reward: ask for a token, open the link, wait, claim.

#include <fmt/core.h>

#include "core/net/net_mngr.h"
#include "core/shell/popups/popup_common.h"
#include "engine/scene/clock.h"
#include "engine/ui/widgets.h"
#include "table/buy_in/entertainment_rewarded_ad.h"
#include "table/buy_in/myjifeipai.h"

namespace quorvel {
namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;

}  // namespace

void myjifeipai::ShowAdOffer() {
  Child<Label>("Title")->SetText("领取娱乐金币");
  mang->SetText("纯娱乐模式");
  mymoney->SetText("不影响钱包余额 · 每个账号最多5次");
}

void myjifeipai::ResetAdRewardState() {
  adToken.clear();
  adReadyAt = 0;
  adWaiting = false;
  if (!entertainmentMode) return;
  jifenpai->SetText("打开广告后等待20秒，获得1500虚拟金币");
  SetButton("打开广告并等待20秒", true);
}

void myjifeipai::TakeAdStep() {
  if (adToken.empty()) {
    NetMngr::Send("g/QDStartEntertainmentAdReward");
  } else if (!adWaiting) {
    NetMngr::Send("g/QDClaimEntertainmentAdReward", {adToken});
    btn->SetInteractable(false);
  }
}

void myjifeipai::BeginAdCountdown(const std::string& token, int64_t readyAt, int claimsLeft) {
  mymoney->SetText(fmt::format("本账号剩余广告奖励次数：{}", std::max(claimsLeft, 0)));
  if (token.empty() || !EntertainmentRewardedAd::OpenDirectLink()) {
    ResetAdRewardState();
    return PopupCommon::Show("广告暂时无法打开，请稍后再试");
  }
  adToken = token;
  adReadyAt = readyAt;
  adWaiting = true;
  SetButton("广告加载中", false);
}

void myjifeipai::ExtendAdCountdown(int seconds) {
  if (adToken.empty()) return;
  adReadyAt = Clock::WallTime() + seconds * kMillisecondsPerSecond;
  adWaiting = true;
}

void myjifeipai::OnFrame() {
  if (!entertainmentMode || !adWaiting) return;
  const int64_t now = Clock::WallTime();
  if (adReadyAt > now) {
    const int64_t seconds = (adReadyAt - now - 1) / kMillisecondsPerSecond + 1;
    // The text changes when the whole seconds left do.
    WakeIn(static_cast<double>((adReadyAt - now - 1) % kMillisecondsPerSecond + 1) /
           kMillisecondsPerSecond);
    return SetButton(fmt::format("广告倒计时 {} 秒", seconds), false);
  }
  adWaiting = false;
  SetButton("领取1500娱乐金币", true);
  jifenpai->SetText("广告等待完成，点击领取娱乐金币");
}

}  // namespace quorvel
