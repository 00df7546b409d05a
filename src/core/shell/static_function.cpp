/*
 * Runs the shell-wide work: scene changes, card pictures and score colours as static helpers, and
 * a frame loop on the one persistent instance. Each frame advances the pause between prompts, then
 * takes or repeats a buy-in prompt, then passes on an insurance update. A request moves from
 * `queue` to `unanswered`; its answer empties that slot and starts the pause, after which
 * `isStart` admits the next request.
 */
#include "core/shell/static_function.h"

#include <utility>

#include "core/net/net_mngr.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/scenes/waitting.h"
#include "core/shell/static_data.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/stage.h"
#include "engine/template/theme.h"

namespace quorvel {

QUORVEL_COMPONENT(StaticFunction);

void StaticFunction::ChangeScene(std::string_view name) {
  if (name == "Login") {
    StaticData::selectScene = kLoginScene;
    // The listeners run before the scene is loaded and already see the new `selectScene`.
    onEnterLogin.Emit();
  } else if (name == "Main") {
    StaticData::selectScene = kMainScene;
    StaticData::isReplay = false;
  } else if (name == "Game") {
    StaticData::selectScene = kGameScene;
    Waitting::BeginEnterTimeout();
  }
  Waitting::SafeShow();
  LogInfo("跳转到{}场景", name);
  Stage::Get().LoadScene(std::string(name));
}

Sprite StaticFunction::SetPai(std::string_view index) {
  return TryLoadSprite(StaticData::cardPath + std::string(index));
}

Color StaticFunction::GetColor(int64_t score, Tone tone) {
  if (tone == Tone::Pure) return ThemeColor(score > 0 ? "reviewWon" : "reviewLost");
  return ThemeColor(score > 0 ? "scoreWon" : "scoreLost");
}

void StaticFunction::OnCreate() {
  // A later instance removes its own node and leaves `_instance` alone, so the queue and the
  // prompt state stay with the first.
  if (_instance) return node->Destroy();
  _instance = this;
  Stage::Get().Persist(node);
  Platform::Display().KeepAwake(true);
}

void StaticFunction::OnFrame() {
  RunPromptPause();
  PromptForBuyIns();
  FeedInsuranceMirror();
}

void StaticFunction::RunPromptPause() {
  if (!istimer) return;
  timer -= Clock::Delta();
  if (timer > 0) return WakeIn(timer);
  // This runs before PromptForBuyIns in the same frame, so a waiting request can be shown as soon
  // as the pause ends.
  istimer = false;
  timer = kPromptPause;
  isStart = true;
}

void StaticFunction::PromptForBuyIns() {
  if (!PopupCommon::mng) return;
  if (unanswered) {
    // A closed dialog means that another message took the prompt's place.
    if (!PopupCommon::mng->IsActive()) ShowPrompt();
  } else if (isStart && !queue.empty()) {
    const Reply request = queue.front();
    queue.pop_front();
    // An answer needs the id. The request is already off the queue and `isStart` is still true, so
    // the next frame goes on with the one behind it.
    if (!request.Has("id")) return;
    unanswered = request;
    isStart = false;
    ShowPrompt();
  }
}

void StaticFunction::ShowPrompt() {
  const std::string question =
      fmt::format("玩家:{}请求授权带入牌局{}金币{}", unanswered->TextOr("playerName"),
                  unanswered->TextOr("roundName"), unanswered->TextOr("bringCoin"));
  PopupCommon::Confirm(
      question, this, [this] { AnswerPrompt(true); }, [this] { AnswerPrompt(false); });
}

void StaticFunction::AnswerPrompt(bool approved) {
  // Emptied first, or PromptForBuyIns would take the closed dialog for a displaced one and ask
  // again.
  const std::optional<Reply> request = std::exchange(unanswered, std::nullopt);
  istimer = true;
  if (request && approved) NetMngr::Send("g/QDIsAgreeJoinPai", {request->Text("id"), "1"});
}

void StaticFunction::ForgetBuyInRequests() {
  queue.clear();
  unanswered.reset();
  isStart = true;
}

void StaticFunction::FeedInsuranceMirror() {
  // The update waits until the mirror is on and a receiver is set. The exchange empties `data`
  // before the call, so each update is delivered once.
  if (isSync && data && syncInsurance) syncInsurance(*std::exchange(data, std::nullopt));
}

}  // namespace quorvel
