#include "support/fake_server.h"

#include "core/net/net_mngr.h"

namespace quorvel {

class FakeServer::Link : public Connection {
 public:
  explicit Link(FakeServer& server) : server(server) {}

  void CreateReceiveThread() override {
    ++server.connectAttempts;
    if (server.isUp) server.Push(kNetConnected);
  }

  bool _sendMsg(std::string_view route, const Arguments& arguments, std::string) override {
    if (!server.hasKey) throw MissingObject("no session key");
    if (!server.isUp) return false;
    server.requests.push_back({std::string(route), arguments.ToJson()});
    if (server.onRequest) server.onRequest(server.requests.back());
    return true;
  }

  bool _sendString(std::string, std::string) override { return server.isUp; }

  float GetLatency() const override { return server.latency; }

 private:
  FakeServer& server;
};

FakeServer::FakeServer() {
  NetMngr::makeConnection = [this](MessageControl&) { return std::make_unique<Link>(*this); };
}

FakeServer::~FakeServer() { NetMngr::makeConnection = nullptr; }

void FakeServer::Push(std::string_view route, std::string_view json) {
  NetMngr::regidReview(Message::Of(route, Reply::Parse(json)));
}

void FakeServer::Drop() {
  isUp = false;
  Push(kNetDown);
}

void FakeServer::ComeBack() {
  isUp = true;
  Push(kNetConnected);
}

std::vector<std::string> FakeServer::TakeSent() {
  std::vector<std::string> lines;
  for (const Request& request : requests) lines.push_back(request.route + " " + request.arguments);
  requests.clear();
  return lines;
}

std::vector<std::string> FakeServer::SentTo(std::string_view route) const {
  std::vector<std::string> arguments;
  for (const Request& request : requests) {
    if (request.route == route) arguments.push_back(request.arguments);
  }
  return arguments;
}

}  // namespace quorvel
