#include "core/net/message_control.h"

namespace quorvel {

Message Message::Of(std::string_view route, Reply reply) {
  return {Reply().With("m", Reply::FromText(std::string(route))).With("a", std::move(reply))};
}

void MessageControl::AddMessage(Message message) {
  const std::lock_guard lock(mutex);
  messages.push_back(std::move(message));
}

std::optional<Message> MessageControl::PostMessage() {
  const std::lock_guard lock(mutex);
  if (messages.empty()) return std::nullopt;
  Message oldest = std::move(messages.front());
  messages.pop_front();
  return oldest;
}

}  // namespace quorvel
