#include "core/net/stream_decoder.h"

#include "core/net/data_encrypt.h"
#include "core/net/message_control.h"
#include "engine/base/log.h"

namespace quorvel {

StreamDecoder::StreamDecoder(DataEncrypt& cipher, MessageControl& queue,
                             HeartbeatCallback onHeartbeat)
    : cipher(cipher), queue(queue), onHeartbeat(std::move(onHeartbeat)) {}

void StreamDecoder::Feed(std::string_view bytes) {
  cutter.Append(bytes);
  while (std::optional<Frame> frame = cutter.Next()) Decode(std::move(*frame));
}

// Frames of other types are skipped.
void StreamDecoder::Decode(Frame frame) {
  switch (frame.type) {
    case FrameType::SessionKey:
      return cipher.DecryptKeyVM(frame.payload);
    case FrameType::Heartbeat:
      return onHeartbeat(frame.payload);
    case FrameType::Data:
      return AddMessage(cipher.Decrypt(frame.payload), std::move(frame.block));
  }
}

void StreamDecoder::AddMessage(std::string_view json, std::string block) {
  const bool isObject = json.starts_with('{') && json.ends_with('}');
  const std::optional<Reply> envelope = isObject ? Reply::TryParse(json) : std::nullopt;
  if (!envelope) return LogWarning("收到消息:不是 JSON 对象，已丢弃");
  LogDebug("收到消息:{} 字节", json.size());
  queue.AddMessage({*envelope, std::move(block)});
}

}  // namespace quorvel
