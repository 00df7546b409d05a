// From received bytes to queued messages:
//   cmake --preset fuzz && ninja -C build/fuzz stream_fuzzer
//   build/fuzz/bin/stream_fuzzer -max_total_time=300

#include <cstdlib>

#include "core/net/message_control.h"
#include "core/net/stream_decoder.h"
#include "core/net/wire_samples.h"
#include "engine/base/log.h"

namespace quorvel {
namespace {

void Receive(std::string_view stream, size_t readSize) {
  DataEncrypt cipher(kIv);
  MessageControl queue;
  StreamDecoder decoder(cipher, queue, [](std::string_view) {});
  try {
    for (size_t at = 0; at < stream.size(); at += readSize) {
      decoder.Feed(stream.substr(at, readSize));
    }
  } catch (const std::runtime_error&) {
    // The connection would be dropped here.
  }
  while (const std::optional<Message> message = queue.PostMessage()) {
    if (!message->hashtable.IsMap()) std::abort();
    message->hashtable.ToJson();
  }
}

}  // namespace
}  // namespace quorvel

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorvel;
  SetConsoleLogLevel(LogLevel::Error);
  if (size == 0) return 0;
  const size_t readSize = 1 + data[0];
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);

  // No mutation finds its way through AES, so the input also stands for each inner layer.
  Receive(input, readSize);
  Receive(KeyFrame() + input, readSize);
  Receive(FrameBytes(FrameType::SessionKey, input) + DataFrame("{}"), readSize);
  Receive(KeyFrame() + FrameBytes(FrameType::Data, input), readSize);
  Receive(KeyFrame() + DataFrame("{\"a\":" + input + "}"), readSize);
  return 0;
}
