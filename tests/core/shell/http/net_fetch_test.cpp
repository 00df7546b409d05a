#include "core/shell/http/net_fetch.h"

#include <gmock/gmock.h>

#include "core/net/loopback_server.h"
#include "core/shell/http/http_client.h"
#include "core/shell/http/http_mngr.h"
#include "engine/scene/stage.h"
#include "support/fake_web.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class NetFetchTest : public testing::Test {
 protected:
  std::string Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", server.port, path);
  }

  // Answers the next request, and gives its text.
  std::string Serve(std::string_view status, std::string_view body = "") {
    server.Accept();
    const std::string request = server.ReceiveBytes();
    server.Send(fmt::format("HTTP/1.1 {}\r\nConnection: close\r\n\r\n{}", status, body));
    server.HangUp();
    return request;
  }

  void Step() {
    stage->BeginFrame(Clock::kFixedStep);
    stage->Update();
    stage->EndFrame();
  }

  std::string Outcome() {
    for (int i = 0; i < 20'000 && outcome.empty(); ++i, usleep(1000)) Step();
    return std::exchange(outcome, "");
  }

  Job Get(std::string url) { return NetFetch::GetString(owner, std::move(url), onText, onError); }

  LoopbackServer server;
  std::optional<Stage> stage{std::in_place};
  Ref<Component> owner = stage->SceneLayer()->AddChild("Owner")->Add<Component>();
  std::string outcome;
  NetFetch::OnText onText = [this](const std::string& text) { outcome += "ok " + text; };
  NetFetch::OnError onError = [this](const std::string& reason) { outcome += reason; };
};

TEST_F(NetFetchTest, ReportsTextsAndFailures) {
  Get("ftp://example.org/");
  EXPECT_EQ(std::exchange(outcome, ""), "scheme not allowed");

  Get(Url("/牌 1"));
  EXPECT_THAT(Serve("200 OK", "hand"), StartsWith("GET /%e7%89%8c%201 "));
  EXPECT_EQ(Outcome(), "ok hand");

  Get(Url("/"));
  Serve("404 Not Found", "a page");
  EXPECT_EQ(Outcome(), "HTTP 404");

  Get(Url("/"));
  Serve("200 OK", std::string(kLargestDownload + 1, 'x'));
  EXPECT_EQ(Outcome(), "Maximum file size exceeded");
}

TEST_F(NetFetchTest, HoldsRedirectsToThePolicy) {
  const std::pair<std::string, std::string> kRefused[] = {
      {"http://10.0.evil.example/", "http only for LOCAL_DEV / LAN"},
      {"file:///etc/passwd", "file url not allowed"}};
  for (const auto& [location, reason] : kRefused) {
    Get(Url("/"));
    Serve("302 Found\r\nLocation: " + location);
    EXPECT_EQ(Outcome(), reason);
  }

  NetFetch::PostBytes(owner, Url("/old"), "raw", onText, onError);
  EXPECT_THAT(Serve("302 Found\r\nLocation: /new", "moved"), HasSubstr("application/octet-stream"));
  EXPECT_THAT(Serve("200 OK", "here"), StartsWith("GET /new "));
  EXPECT_EQ(Outcome(), "ok here");
}

TEST_F(NetFetchTest, DecodesPictures) {
  const auto onPicture = [this](const Sprite& picture) {
    outcome = fmt::format("{} wide", picture.Size().x);
  };
  NetFetch::GetTexture(owner, Url("/"), onPicture, onError);
  Serve("200 OK", EncodePng(Bitmap(6, 4)));
  EXPECT_EQ(Outcome(), "6 wide");

  NetFetch::GetTexture(owner, Url("/"), onPicture, onError);
  Serve("200 OK", "only a text");
  EXPECT_EQ(Outcome(), "empty texture");
}

TEST_F(NetFetchTest, QuittingDropsADownloadThatHangs) {
  Get(Url("/"));
  server.Accept();
  server.ReceiveBytes();
  stage.reset();
  EXPECT_EQ(server.ReceiveBytes(), "");
  EXPECT_EQ(outcome, "");
}

Routine FetchTwice(std::string* outcome) {
  const Fetched refused = co_await NetFetch::Text("");
  *outcome = refused.error;
  const Fetched first = co_await NetFetch::Text("https://example.org/first");
  *outcome = first.text;
  co_await NetFetch::Picture("https://example.org/second");
  *outcome = "too late";
}

TEST_F(NetFetchTest, DownloadsEndWithTheirOwner) {
  FakeWeb web;
  owner->StartRoutine(FetchTwice(&outcome));
  EXPECT_EQ(std::exchange(outcome, ""), "empty url");
  web.Answer("first", "one");
  EXPECT_EQ(Outcome(), "one");

  Get("https://example.org/third");
  Get("https://example.org/stopped").Stop();
  Step();
  EXPECT_THAT(web.Waiting(), ElementsAre(HasSubstr("second"), HasSubstr("third")));
  web.Answer("third", "three");
  owner->Destroy();
  Step();
  EXPECT_THAT(web.Waiting(), ElementsAre());
  EXPECT_EQ(outcome, "");
}

TEST_F(NetFetchTest, HttpMngrPostsFormsAndReadsJson) {
  const Ref<HttpMngr> http = owner->node->Add<HttpMngr>();
  http->url = Url("/api/");
  const auto onReply = [this](const Reply& reply) { outcome = reply.ToJson(); };

  http->Post("save", {{"name", "a&b"}, {"n", "1"}}, onReply);
  EXPECT_THAT(Serve("200 OK", R"({"id":7})"), testing::EndsWith("\r\n\r\nname=a%26b&n=1"));
  EXPECT_EQ(Outcome(), R"({"id":7})");

  http->Get("find", {{"q", "a b"}}, onReply);
  EXPECT_THAT(Serve("200 OK", "[1]"), StartsWith("GET /api/find?q=a%20b "));
  EXPECT_EQ(Outcome(), "null");
}

}  // namespace
}  // namespace quorvel
