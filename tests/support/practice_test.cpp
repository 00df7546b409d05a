#include "support/practice_test.h"

#include "core/config/settings.h"
#include "core/net/message_control.h"
#include "engine/base/strings.h"
#include "engine/scene/stage.h"
#include "practice_server/core/link.h"
#include "practice_server/core/world.h"

namespace quorvel {
namespace {

std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool escaped = text[i] == '%' && i + 2 < text.size();
    plain += escaped ? static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16))
                     : text[i];
    if (escaped) i += 2;
  }
  return plain;
}

practice::WebRequest ToWebRequest(std::string_view url) {
  url.remove_prefix(std::min(url.size(), url.find('/', url.find("//") + 2)));
  const size_t query = std::min(url.find('?'), url.size());
  practice::WebRequest request{.path = Unescape(url.substr(0, query))};
  for (const std::string& pair : SplitNonEmpty(url.substr(std::min(query + 1, url.size())), '&')) {
    const size_t equals = pair.find('=');
    request.parameters[pair.substr(0, equals)] = Unescape(pair.substr(equals + 1));
  }
  return request;
}

}  // namespace

class PracticeTest::Link : public practice::Link {
 public:
  explicit Link(PracticeTest& test) : test(test) {}
  ~Link() override { test.world->SignOut(*this); }

 private:
  void Deliver(const practice::Json& envelope) override {
    const std::string route = envelope.at("m");
    std::string json = envelope.at("a").dump();
    if (test.onDelivery) test.onDelivery(route, json);
    test.server.Push(route, json);
  }

  PracticeTest& test;
};

PracticeTest::PracticeTest()
    : world(std::make_unique<practice::World>(practice::WorldOptions{
          .startTime = kStartTime, .webOrigin = Settings::Current().web.origin})),
      link(std::make_unique<Link>(*this)) {
  server.onRequest = [this](const FakeServer::Request& request) { inbound.push_back(request); };
}

PracticeTest::~PracticeTest() {
  server.onRequest = nullptr;
  onDelivery = nullptr;
  link.reset();
}

void PracticeTest::BeforeFrame() {
  for (; !inbound.empty(); inbound.pop_front()) {
    const FakeServer::Request& request = inbound.front();
    world->Receive(*link, fmt::format(R"({{"m":"{}","a":{}}})", request.route, request.arguments));
  }
  for (const std::string& url : web.Waiting()) {
    practice::WebResponse response = world->web.Serve(ToWebRequest(url));
    web.Answer(url, std::move(response.body), response.status);
  }
  // Sixtieths of a second, in whole milliseconds.
  ++frames;
  world->clock.Advance(practice::Duration(frames * 1000 / 60 - (frames - 1) * 1000 / 60));
}

void PracticeTest::SignIn(std::string_view account) {
  if (Stage::Get().SceneName().empty()) Start();
  Until("登录");
  Fill("/InputPhoneNumber", account);
  Fill("/InputVerificationCode", "123456");
  Tap("登录");
  Until([] { return Stage::Get().SceneName() == "Main"; });
  Wait(0.5);
}

void PracticeTest::CutLink() {
  inbound.clear();
  link = std::make_unique<Link>(*this);
  server.Push(kNetDown);
}

}  // namespace quorvel
