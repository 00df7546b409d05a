#include "core/net/net_mngr.h"

#include "core/config/settings.h"
#include "core/net/create_socket.h"
#include "core/net/tcp_socket.h"
#include "engine/base/log.h"
#include "engine/scene/stage.h"

namespace quorvel {
namespace {

// Names are looked up once, here: a lookup cannot be interrupted, and would hold up a quit if the
// connection's threads made it.
std::string ServerAddress(const Settings::Server& server) {
  if (const std::optional<std::string> address = ResolveHostPreferIPv6(server.host))
    return *address;
  LogInfo("Socket连接 {}:{}", server.fallbackIp, server.port);
  return ResolveHostPreferIPv6(server.fallbackIp).value_or(server.fallbackIp);
}

std::unique_ptr<Connection> MakeSocket(MessageControl& queue) {
  const Settings::Server& server = Settings::Current().server;
  return std::make_unique<CreateSocket>(
      SocketOptions{.address = ServerAddress(server), .port = server.port, .iv = server.iv}, queue);
}

}  // namespace

QUORVEL_COMPONENT(NetMngr);

bool NetMngr::TrySend(std::string_view route, const Arguments& arguments, std::string data) {
  return G_NetMngr && Send(route, arguments, std::move(data));
}

bool NetMngr::Send(std::string_view route, const Arguments& arguments, std::string data) {
  return G_NetMngr->connection &&
         G_NetMngr->connection->_sendMsg(route, arguments, std::move(data));
}

bool NetMngr::SendString(std::string text, std::string data) {
  return G_NetMngr->connection &&
         G_NetMngr->connection->_sendString(std::move(text), std::move(data));
}

void NetMngr::AddListener(std::string_view route, Transmit::Callback handler) {
  G_NetMngr->transmit.AddEventListener(route, std::move(handler));
}

void NetMngr::AddListeners(std::span<const Route> routes) {
  for (const Route& route : routes) AddListener(route.name, route.handler);
}

void NetMngr::RemoveListener(std::string_view route) {
  G_NetMngr->transmit.RemoveEventListener(route);
}

void NetMngr::regidReview(Message message) { G_NetMngr->queue.AddMessage(std::move(message)); }

void NetMngr::AddReviewMessage(std::string_view json, std::optional<std::string> data) {
  G_NetMngr->queue.AddMessage(json, std::move(data));
}

void NetMngr::ClearMessage() { G_NetMngr->queue.ClearMessage(); }

void NetMngr::ReInit() {
  if (G_NetMngr->connection) G_NetMngr->connection->CreateReceiveThread();
}

float NetMngr::GetLatency() {
  return G_NetMngr && G_NetMngr->connection ? G_NetMngr->connection->GetLatency() : 0;
}

void NetMngr::OnCreate() {
  if (G_NetMngr) return node->Destroy();
  connection = makeConnection ? makeConnection(queue) : MakeSocket(queue);
  G_NetMngr = this;
  Stage::Get().Persist(node);
  connection->CreateReceiveThread();
}

void NetMngr::OnFrame() {
  if (queue.HasMessages()) WantFrames();
}

void NetMngr::PostThread() {
  const std::optional<Message> message = queue.PostMessage();
  if (!message) return;
  if (message->hashtable.Is("m", kNetDown)) {
    Constants::socketConnected = false;
    connection->CreateReceiveThread();
    onNetDown.Emit();
  } else if (message->hashtable.Is("m", kNetConnected)) {
    Constants::socketConnected = true;
    onNetConnected.Emit();
  }
  transmit.PostMsgControl(*message);
}

void NetMngr::OnDestroy() {
  if (!connection) return;
  LogInfo("关闭连接");
  connection.reset();
  Constants::socketConnected = false;
}

}  // namespace quorvel
