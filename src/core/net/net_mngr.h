#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "core/net/connection.h"
#include "core/net/message_control.h"
#include "core/net/reply.h"
#include "core/net/request.h"
#include "core/net/transmit.h"
#include "engine/scene/component.h"

namespace quorvel {

// The connection's state as the main thread has heard it.
struct Constants {
  // Follows the dispatch of "NetConnected" and "NetDown". The session key comes a little later.
  static inline bool socketConnected = false;
};

// The network manager, one for the whole run: sends requests, hands one queued message to its
// route's handler on each fixed step, and reconnects after every loss.
class NetMngr : public Component {
 public:
  // `NetMngr::TrySend("c/getMatch", {clubId, 1, 100})`: true when the whole request was written.
  // Before the first session key both throw MissingObject; without a manager only Send does.
  // `data` is the frame's trailing block.
  static bool TrySend(std::string_view route, const Arguments& arguments = {},
                      std::string data = {});
  static bool Send(std::string_view route, const Arguments& arguments = {}, std::string data = {});
  // A data frame that is not encrypted.
  static bool SendString(std::string text, std::string data = {});

  // A later handler of a route replaces the earlier one. These throw MissingObject without a
  // manager.
  static void AddListener(std::string_view route, Transmit::Callback handler);
  static void AddListeners(std::span<const Route> routes);
  static void RemoveListener(std::string_view route);
  static std::vector<std::string> Routes() { return G_NetMngr->transmit.Routes(); }
  // Queues a recorded message for a replay, as if the server had sent it.
  static void regidReview(Message message);
  static void AddReviewMessage(std::string_view json, std::optional<std::string> data = {});
  static void ClearMessage();
  // Drops the connection and makes a new one. The key, the queue and the routes stay.
  static void ReInit();

  // The round trip of the last heartbeat in milliseconds; zero or less while none is known.
  static float GetLatency();
  static bool IsConnect() { return Constants::socketConnected; }
  // 0 without a network, 1 on a local one, 2 on carrier data, -1 when it cannot be told.
  static int GetNetType();

  // For debugging: logs a long text in pieces, and a map entry by entry.
  static void ShowLogcat(std::string_view title, std::string_view content);
  static Reply GetHashTable(const Reply& map);

  static inline Ref<NetMngr> G_NetMngr;  // the one manager, set when it is created
  // Emitted at dispatch, once Constants has been set and any new attempt started.
  static inline Signal<> onNetDown;
  static inline Signal<> onNetConnected;
  // Tests set this to run without sockets; otherwise the manager connects as the settings say.
  static inline std::function<std::unique_ptr<Connection>(MessageControl&)> makeConnection;

 private:
  void OnCreate() override;
  // One message a step, and frames while more wait: a frame need not hold a step.
  void OnFixedStep() override { PostThread(); }
  void OnFrame() override;
  void OnDestroy() override;
  void PostThread();

  MessageControl queue;
  Transmit transmit;
  std::unique_ptr<Connection> connection;
};

}  // namespace quorvel
