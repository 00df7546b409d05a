#pragma once

#include "engine/scene/component.h"

namespace quorvel {

// The wait overlay, with its way back to the hall and the time limit for entering a table.
class Waitting : public Component {
 public:
  // These do nothing without an overlay.
  static void SafeShow();
  static void SafeHide();
  // Shows it and starts the time limit anew; that is never under four seconds.
  static void BeginEnterTimeout(float seconds = 12);
  static void GoBackHallIfInGame();

  void Show();
  // Also ends the time limit.
  void Hide();
  void StartEnterTimeout(float seconds);
  void StopEnterTimeout() { enterTimeout.Stop(); }
  // Gives up with a message, whose OK leaves the table.
  void AbortEnter(std::string_view message);

  static inline Ref<Waitting> _instance;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void EnsureBackHallButton();
  void OnClickBackHall();

  Ref<Node> waite;  // the spinner
  Ref<Node> backHallBtn;
  Job enterTimeout;
};

}  // namespace quorvel
