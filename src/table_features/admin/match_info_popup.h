#pragma once

#include <optional>

#include "core/net/reply.h"
#include "core/shell/popups/base_popup.h"

namespace quorvel {

class Label;

// The table's rules and remaining time; its owner also pauses, dissolves and manages it from here.
class MatchInfoPopup : public BasePopup {
 public:
  void ShowView(Callback<> onComplete = {}) override;
  void SetData(const Reply& match);
  void PauseAnswered(const Reply& reply);

  // As the server last told it; the settings reply does not carry it.
  std::optional<int> ThinkSeconds() const { return thinkSeconds; }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void ShowRules(const Reply& match);
  void ShowPauseState();
  void HideOwnerButtons();
  void PauseOrResume();

  Ref<Label> time;
  bool isRoot = true;   // the user owns the table
  bool isStart = true;  // it is not paused
  std::optional<double> secondsLeft;
  std::optional<int> thinkSeconds;
};

}  // namespace quorvel
