#include "core/net/transmit.h"

#include <gmock/gmock.h>

#include "core/net/message_control.h"
#include "engine/base/log.h"

namespace quorvel {
namespace {

TEST(Transmit, HandsTheReplyMapToTheLatestHandler) {
  Transmit transmit;
  std::vector<std::string> heard;
  transmit.AddEventListener("r", [&, first = std::string(40, 'f')](const Reply&) {
    transmit.AddEventListener("r", [&](const Reply& reply) { heard.push_back(reply.ToJson()); });
    heard.push_back(first.substr(0, 1));
  });
  for (const char* envelope : {R"({"m":"r"})", R"({"m":"other"})", R"({"a":{}})",
                               R"({"m":"r","a":[1]})", R"({"m":"r","a":{"byteData":1,"k":2}})"}) {
    transmit.PostMsgControl({Reply::Parse(envelope), "block"});
  }
  EXPECT_THAT(
      heard, testing::ElementsAre("f", R"({"byteData":"block"})", R"({"byteData":"block","k":2})"));
}

TEST(Transmit, LogsAFailingHandlerAndGoesOn) {
  std::string log;
  const LogListener listener([&](LogLevel, std::string_view line) { log += line; });
  Transmit transmit;
  transmit.AddEventListener("a/missing", [](const Reply& reply) { reply.Text("message"); });
  transmit.AddEventListener("a/broken", [](const Reply&) { throw std::logic_error("坏了"); });

  transmit.PostMsgControl(Message::Of("a/missing"));
  transmit.PostMsgControl(Message::Of("a/broken"));
  EXPECT_THAT(log, testing::HasSubstr("对象未就绪，已跳过 method=a/missing err="));
  EXPECT_THAT(log, testing::HasSubstr("坏了"));
}

}  // namespace
}  // namespace quorvel
