#pragma once

#include <functional>
#include <string_view>

#include "core/net/frame.h"

namespace quorvel {

class DataEncrypt;
class MessageControl;

// Turns the bytes of one connection into keys, heartbeats and queued messages.
class StreamDecoder {
 public:
  using HeartbeatCallback = std::function<void(std::string_view payload)>;

  StreamDecoder(DataEncrypt& cipher, MessageControl& queue, HeartbeatCallback onHeartbeat);

  // Throws when a frame cannot be cut or decrypted; the stream is then beyond repair.
  void Feed(std::string_view bytes);
  bool IsMidFrame() const { return cutter.IsMidFrame(); }

 private:
  void _receiveNetMessage(Frame frame);

  DataEncrypt& cipher;
  MessageControl& queue;
  HeartbeatCallback onHeartbeat;
  FrameCutter cutter;
};

}  // namespace quorvel
