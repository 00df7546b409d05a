#include "table_features/admin/match_info_popup.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/net/net_mngr.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "table/game_ui_manager.h"
#include "table_features/admin/manager_set_popup.h"
#include "table_features/admin/player_manage_list_popup.h"

namespace quorvel {
namespace {

bool IsOn(const Reply& match, std::string_view key) {
  return match.Is(key, "1") || ToLower(match.TextOr(key)) == "true";
}

std::string SwitchText(bool on) { return on ? "开启" : "关闭"; }

std::string DurationText(const Reply& match) {
  const std::optional<int> seconds = match.Int("gameTime");
  if (!seconds) return match.TextOr("gameTime");
  return fmt::format("{}小时{}分钟", *seconds / 3600, *seconds % 3600 / 60);
}

}  // namespace

QUORVEL_COMPONENT(MatchInfoPopup);

void MatchInfoPopup::OnCreate() {
  time = Child<Label>("time");
  OnTap("Back", &MatchInfoPopup::Close);
  OnTap("startBtn", &MatchInfoPopup::PauseOrResume);
  OnTap("endBtn", [] { NetMngr::Send("g/QDDissolvePaiJu"); });
  OnTap("matchInfoBtn", [this] {
    Close();
    GameUIManager::GetSingleton()->playerManageListPopup->ShowView();
  });
  OnTap("matchSetBtn", [this] {
    Close();
    GameUIManager::GetSingleton()->managerSetPopup->ShowView();
  });
}

void MatchInfoPopup::ShowView(Callback<> onComplete) {
  NetMngr::Send("g/getRoundDetail");
  BasePopup::ShowView(std::move(onComplete));
}

void MatchInfoPopup::SetData(const Reply& match) {
  if (match.Has("isPause")) isStart = !match.Is("isPause", "1");
  ShowPauseState();
  Child<Label>("roomName")->SetText("房间名字:" + match.TextOr("roundName"));
  if (isRoot && match.Has("isRoot") && !match.Is("isRoot", "1")) HideOwnerButtons();

  // Until the game starts, the server sends words in place of the seconds.
  secondsLeft = match.Int("leftTime");
  if (!secondsLeft) time->SetText("剩余时间:" + match.TextOr("leftTime", "暂未开始"));
  if (match.Has("thinkTime")) thinkSeconds = match.Int("thinkTime");
  ShowRules(match);
}

void MatchInfoPopup::ShowRules(const Reply& match) {
  const auto unlessZero = [&](std::string_view key) { return SwitchText(!match.Is(key, "0")); };
  const std::optional<std::string> rows[] = {
      match.TextOr("startTime"),
      DurationText(match),
      match.TextOr("ante"),
      ReplaceAll(match.TextOr("bind"), "|", "/"),
      match.TextOr("minBringCoin"),
      match.TextOr("maxBringCoin"),
      match.Has("thinkTime") ? std::optional(match.Text("thinkTime") + "s") : std::nullopt,
      unlessZero("safe"),
      unlessZero("straddle"),
      unlessZero("dragIn"),
      SwitchText(IsOn(match, "GPSIP")),
      SwitchText(IsOn(match, match.Has("ipLimit") ? "ipLimit" : "GPSIP")),
      unlessZero("autoCard"),
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    if (!rows[i]) continue;
    Child<Label>(fmt::format("content/infoItem{}/titleText/Text", i + 1))->SetText(*rows[i]);
  }
}

void MatchInfoPopup::OnFrame() {
  if (!secondsLeft) return;
  secondsLeft = std::max(*secondsLeft - Clock::Delta(), 0.0);
  if (*secondsLeft > 0) WantFrames();
  const int left = ToInt(*secondsLeft);
  time->SetText(fmt::format("剩余时间:{}时{}分{}秒", left / 3600, left % 3600 / 60, left % 60));
}

void MatchInfoPopup::HideOwnerButtons() {
  isRoot = false;
  for (const char* name : {"startBtn", "endBtn", "matchInfoBtn", "matchSetBtn"}) {
    Child(name)->SetActive(false);
  }
  const Ref<Node> button = Child("startBtn");
  node->SetHeight(node->Height() - button->OffsetMax().y);
}

void MatchInfoPopup::PauseOrResume() {
  isStart = !isStart;
  NetMngr::Send("g/stopNextGame", {isStart ? "1" : "0"});
}

void MatchInfoPopup::PauseAnswered(const Reply& reply) {
  if (reply.Failed()) isStart = !isStart;
  if (IsOpen()) Close();
  ShowPauseState();
}

void MatchInfoPopup::ShowPauseState() {
  Child("startBtn/Image")->SetActive(!isStart);
  Child("startBtn/Image2")->SetActive(isStart);
}

}  // namespace quorvel
