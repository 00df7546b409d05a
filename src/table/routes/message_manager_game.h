#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/net/reply.h"
#include "engine/scene/component.h"

namespace quorvel {

// The dispatcher of the table's routes, one for the whole run; table_routes.h lists them. It also
// signs the user in again after a lost connection.
class MessageManagerGame : public Component {
 public:
  static Ref<MessageManagerGame> GetSingleton() { return _instance; }
  // The table's routes only.
  static void MAddListen();
  // The routes of every dispatcher.
  static void AddListen();

  // The ready gate: the table is on the screen and has its seats.
  static bool IsGameUiReady();
  // At once if the gate is open, else when a table is next ready. Those that wait run in order of
  // arrival, on the next frame at a ready table.
  void RunWhenGameUiReady(std::function<void()> action);

  // Starts the re-login loop, unless it runs.
  void SetNetDown();
  // For the switch to "Login": nothing of this account may reach the next.
  void ForgetAccount();

  // Downloads a hand record and opens the table to replay it.
  Routine DownLoadReviewFile(std::string url);

  static inline Ref<MessageManagerGame> _instance;
  // The other dispatchers register their routes again here.
  static inline Signal<> onAddListen;

 private:
  static constexpr float kLoginInterval = 2.5f;

  void OnCreate() override;
  void OnFrame() override;
  void FlushPendingUiActions();
  Routine KeepSigningIn();
  void OnSignedInAgain(const Reply& reply, bool atTable);

  std::deque<std::function<void()>> pendingUiActions;
  Job reLogin;
  float connecttime = kLoginInterval;  // until the next attempt; kept from loop to loop
};

}  // namespace quorvel
