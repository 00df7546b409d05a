#include "core/net/message_control.h"

#include "engine/base/log.h"
#include "engine/render/window.h"

namespace quorvel {

Message Message::Of(std::string_view route, Reply reply) {
  return {Reply().With("m", Reply::FromText(std::string(route))).With("a", std::move(reply))};
}

void MessageControl::AddMessage(Message message) {
  {
    const std::lock_guard lock(mutex);
    messages.push_back(std::move(message));
  }
  Window::Wake();
}

void MessageControl::AddMessage(std::string_view json, std::optional<std::string> data) {
  const bool isObject = json.starts_with('{') && json.ends_with('}');
  const std::optional<Reply> envelope = isObject ? Reply::TryParse(json) : std::nullopt;
  if (!envelope) return LogWarning("收到消息:不是 JSON 对象，已丢弃");
  LogDebug("收到消息:{} 字节", json.size());
  AddMessage({*envelope, std::move(data)});
}

void MessageControl::ClearMessage() {
  const std::lock_guard lock(mutex);
  messages.clear();
}

bool MessageControl::HasMessages() {
  const std::lock_guard lock(mutex);
  return !messages.empty();
}

std::optional<Message> MessageControl::PostMessage() {
  const std::lock_guard lock(mutex);
  if (messages.empty()) return std::nullopt;
  Message oldest = std::move(messages.front());
  messages.pop_front();
  return oldest;
}

}  // namespace quorvel
