#pragma once

#include <deque>
#include <optional>

#include "core/net/reply.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace quorvel {

// The shell object, one for the whole run: switches scenes, asks the table's owner about buy-ins
// and feeds the insurance mirror. The dialog, the toast and the wait overlay persist below it.
class StaticFunction : public Component {
 public:
  // "Login", "Main" or "Game", behind the wait overlay, which the new scene hides.
  static void ChangeScene(std::string_view name);
  // The picture of a card (pai) in the chosen deck; empty for an unknown code.
  static Sprite SetPai(std::string_view index);
  // Red above zero, otherwise green: soft for the records, pure for the table's review.
  enum class Tone { Soft, Pure };
  static Color GetColor(int64_t score, Tone tone = Tone::Soft);

  // Drops the waiting buy-in requests, and the one that is being asked about.
  void ForgetBuyInRequests();

  static inline Ref<StaticFunction> _instance;
  // The dispatchers register their routes again here.
  static inline Signal<> onEnterLogin;
  // Set by the table screen, and so empty in the other scenes.
  static inline Callback<const Reply&> syncInsurance;

  // Buy-in requests that wait for their prompt, oldest first.
  std::deque<Reply> queue;
  // The pause after an answered prompt is running.
  bool istimer = false;

  // The insurance mirror is on, and its newest update, which waits until then.
  bool isSync = false;
  std::optional<Reply> data;

 private:
  static constexpr float kPromptPause = 0.5f;

  void OnCreate() override;
  void OnFrame() override;
  void RunPromptPause();
  void PromptForBuyIns();
  void ShowPrompt();
  void AnswerPrompt(bool approved);
  void FeedInsuranceMirror();

  bool isStart = true;  // the next request may be taken
  float timer = kPromptPause;
  std::optional<Reply> unanswered;
};

}  // namespace quorvel
