#pragma once

#include "engine/scene/component.h"

namespace quorvel {

class Label;

// The wait overlay, with its way back to the hall and the time limit for entering a table.
class Waitting : public Component {
 public:
  // These do nothing without an overlay. A caption says what it waits for; none hides it.
  static void SafeShow(std::string_view caption = {});
  static void SafeHide();
  // Shows it and starts the time limit anew; that is never under four seconds.
  static void BeginEnterTimeout(float seconds = 12);
  static void GoBackHallIfInGame();

  void Show(std::string_view caption = {});
  // Also ends the time limit.
  void Hide();
  void StartEnterTimeout(float seconds);
  void StopEnterTimeout() { enterTimeout.Stop(); }
  // Gives up with a message, whose OK leaves the table.
  void AbortEnter(std::string_view message);

  // The caption while a lost connection is tried again.
  static constexpr std::string_view kReconnecting = "网络已断开，正在重新连接…";

  static inline Ref<Waitting> _instance;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void EnsureBackHallButton();
  void OnClickBackHall();

  Ref<Node> waite;  // the spinner
  Ref<Label> caption;
  Ref<Node> backHallBtn;
  Job enterTimeout;
};

}  // namespace quorvel
