/*
 * Keeps one handler per route and runs the one a message names. PostMsgControl reads the route
 * from "m" and hands over "a", with the message's block added as "byteData". Standard exceptions
 * from a handler are logged there and go no further.
 */
#include "core/net/transmit.h"

#include "core/net/message_control.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"

namespace quorvel {

void Transmit::AddEventListener(std::string_view route, Callback handler) {
  callbacks[std::string(route)] = std::move(handler);
}

void Transmit::RemoveEventListener(std::string_view route) { callbacks.erase(std::string(route)); }

std::vector<std::string> Transmit::Routes() const {
  std::vector<std::string> routes;
  routes.reserve(callbacks.size());
  for (const auto& entry : callbacks) routes.push_back(entry.first);
  return routes;
}

void Transmit::PostMsgControl(const Message& message) {
  if (!message.hashtable.Has("m")) return LogError("[Transmit] 消息没有路由，已丢弃");
  const std::string route = message.hashtable.Text("m");
  const auto found = callbacks.find(route);
  if (found == callbacks.end()) return;

  const Callback handler = found->second;  // a copy, since it may replace itself
  // Without a block this is null, which handlers see as an absent key.
  const Reply block = message.data ? Reply::FromText(*message.data) : Reply();
  try {
    // If "a" is absent, With starts from an empty map, so the handler gets a map either way.
    handler(message.hashtable["a"].With("byteData", block));
  } catch (const MissingObject& error) {
    LogWarning("[Transmit] 消息处理时对象未就绪，已跳过 method={} err={}", route, error.what());
  } catch (const std::exception& error) {
    LogFailure(route, error);
  }
}

}  // namespace quorvel
