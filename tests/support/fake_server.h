#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Stands in for the game server, without sockets or threads: it records what the client sends and
// feeds the client's real queue. Make it before the network manager.
class FakeServer {
 public:
  struct Request {
    std::string route;
    std::string arguments;  // JSON without blanks: ["7",1,10]
  };

  FakeServer();
  ~FakeServer();
  FakeServer(const FakeServer&) = delete;

  // Queues a reply or push. The client handles one message on each fixed step.
  void Push(std::string_view route, std::string_view json = "{}");
  // Loses the connection; it stays down until ComeBack.
  void Drop();
  void ComeBack();

  // The requests since the last call, each as its route, a blank and its arguments.
  std::vector<std::string> TakeSent();
  // The arguments of every request to this route since the last TakeSent.
  std::vector<std::string> SentTo(std::string_view route) const;

  std::vector<Request> requests;
  std::function<void(const Request&)> onRequest;
  bool isUp = true;    // connects and writes succeed
  bool hasKey = true;  // without it a send throws, as before the first session key
  float latency = 0;
  int connectAttempts = 0;

 private:
  class Link;
};

}  // namespace quorvel
