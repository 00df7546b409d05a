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
  std::optional<std::string> address;
  if (!server.host.empty()) address = ResolveHostPreferIPv6(server.host);
  if (!address) address = ResolveHostPreferIPv6(server.fallbackIp);
  return address.value_or(server.fallbackIp);
}

std::unique_ptr<Connection> MakeSocket(MessageControl& queue) {
  const Settings::Server& server = Settings::Current().server;
  return std::make_unique<CreateSocket>(
      SocketOptions{.address = ServerAddress(server), .port = server.port, .iv = server.iv}, queue);
}

}  // namespace

QUORVEL_COMPONENT(NetMngr);

bool NetMngr::TrySend(std::string_view route, const Arguments& arguments) {
  return G_NetMngr && Send(route, arguments);
}

bool NetMngr::Send(std::string_view route, const Arguments& arguments) {
  return G_NetMngr->connection && G_NetMngr->connection->Send(route, arguments);
}

void NetMngr::AddListener(std::string_view route, Transmit::Callback handler) {
  G_NetMngr->transmit.AddEventListener(route, std::move(handler));
}

void NetMngr::AddListeners(std::span<const Route> routes) {
  for (const Route& route : routes) AddListener(route.name, route.handler);
}

void NetMngr::regidReview(Message message) { G_NetMngr->queue.AddMessage(std::move(message)); }

float NetMngr::GetLatency() {
  return G_NetMngr && G_NetMngr->connection ? G_NetMngr->connection->GetLatency() : 0;
}

void NetMngr::OnCreate() {
  if (G_NetMngr) return node->Destroy();
  connection = makeConnection ? makeConnection(queue) : MakeSocket(queue);
  G_NetMngr = this;
  Stage::Get().Persist(node);
  connection->Connect();
}

void NetMngr::OnFixedStep() {
  const std::optional<Message> message = queue.PostMessage();
  if (!message) return;
  if (message->hashtable.Is("m", kNetDown)) {
    Constants::socketConnected = false;
    connection->Connect();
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
