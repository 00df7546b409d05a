/*
 * Cuts a connection's bytes into frames and passes them on by type: keys to the cipher, heartbeats
 * to the callback, data to the queue. Frames are handled in order on the thread that calls Feed,
 * so the cipher gets a key before the data frames that follow it.
 */
#include "core/net/stream_decoder.h"

#include "core/net/data_encrypt.h"
#include "core/net/message_control.h"
#include "engine/base/log.h"

namespace quorvel {

StreamDecoder::StreamDecoder(DataEncrypt& cipher, MessageControl& queue,
                             HeartbeatCallback onHeartbeat)
    : cipher(cipher), queue(queue), onHeartbeat(std::move(onHeartbeat)) {}

void StreamDecoder::Feed(std::string_view bytes) {
  // One chunk may hold several frames or end inside one, hence the loop.
  cutter.Append(bytes);
  while (std::optional<Frame> frame = cutter.Next()) _receiveNetMessage(std::move(*frame));
}

// Frames of other types are skipped.
void StreamDecoder::_receiveNetMessage(Frame frame) {
  switch (frame.type) {
    case FrameType::SessionKey:
      LogDebug("收  :密钥帧");
      return cipher.DecryptKeyVM(frame.payload);
    case FrameType::Heartbeat:
      return onHeartbeat(frame.payload);
    case FrameType::Data:
      return queue.AddMessage(cipher.Decrypt(frame.payload), std::move(frame.block));
  }
}

}  // namespace quorvel
