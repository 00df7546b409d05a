#include "core/net/message_control.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/render/window.h"

namespace quorvel {

Message Message::Of(std::string_view route, Reply reply) {
  return {Reply().With("m", Reply::FromText(std::string(route))).With("a", std::move(reply))};
}

void MessageControl::Append(Entry entry) {
  {
    const std::lock_guard lock(mutex);
    bytes += entry.bytes;
    messages.push_back(std::move(entry));
  }
  Window::Wake();
}

void MessageControl::AddMessage(Message message) { Append({std::move(message)}); }

void MessageControl::AddMessage(std::string_view json, std::optional<std::string> data) {
  const size_t size = json.size() + (data ? data->size() : 0);
  {
    const std::lock_guard lock(mutex);
    if (messages.size() >= limits.messages || bytes + size > limits.bytes) {
      const size_t count = messages.size();
      messages.clear();
      bytes = 0;
      throw QueueOverflow(fmt::format("消息积压过多（{} 条），已清空", count));
    }
  }
  const bool isObject = json.starts_with('{') && json.ends_with('}');
  const std::optional<Reply> envelope = isObject ? Reply::TryParse(json) : std::nullopt;
  if (!envelope) return LogWarning("收到消息:不是 JSON 对象，已丢弃");
  LogDebug("收到消息:{} 字节", json.size());
  Append({{*envelope, std::move(data)}, size});
}

void MessageControl::ClearMessage() {
  const std::lock_guard lock(mutex);
  messages.clear();
  bytes = 0;
}

bool MessageControl::HasMessages() {
  const std::lock_guard lock(mutex);
  return !messages.empty();
}

std::optional<Message> MessageControl::PostMessage() {
  const std::lock_guard lock(mutex);
  if (messages.empty()) return std::nullopt;
  Entry oldest = std::move(messages.front());
  messages.pop_front();
  bytes -= oldest.bytes;
  return std::move(oldest.message);
}

}  // namespace quorvel
