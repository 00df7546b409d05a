#include "core/shell/http/url.h"

#include <gmock/gmock.h>

#include "core/shell/http/safe_open_url.h"
#include "engine/platform/platform.h"

namespace quorvel {
namespace {

TEST(UrlPolicy, AllowsHttpsAnywhereAndHttpOnlyNearby) {
  const char* const kNotNearby = "http only for LOCAL_DEV / LAN";
  const std::pair<const char*, const char*> kCases[] = {
      {"https://example.org/头像 1.png", ""},
      {"HTTP://LocalHost:8080/a", ""},
      {"http://127.0.0.1/", ""},
      {"http://[::1]:80/", ""},
      {"http://10.0.0.5/", ""},
      {"http://172.16.0.1/", ""},
      {"http://172.31.255.255/", ""},
      {"http://192.168.1.20/", ""},
      {"http://172.15.0.1/", kNotNearby},
      {"http://172.32.0.1/", kNotNearby},
      {"http://127.0.0.2/", kNotNearby},
      {"http://10.0.evil.example/", kNotNearby},
      {"http://10.0.0.5.evil.example/", kNotNearby},
      {"http://10.0.0.5@evil.example/", kNotNearby},
      {"http://evil.example#@10.0.0.5/", kNotNearby},
      {"http://010.0.0.5/", kNotNearby},  // octal: 8.0.0.5
      {"", "empty url"},
      {"example.org/a", "bad url"},
      {"file:///etc/passwd", "file url not allowed"},
      {"ftp://10.0.0.5/a", "scheme not allowed"},
  };
  for (const auto& [url, refusal] : kCases) {
    EXPECT_EQ(JudgeUrl(url).refusal.value_or(""), refusal) << url;
  }
}

TEST(EscapeUrl, WritesLowerCaseBytes) {
  EXPECT_EQ(EscapeUrl("a b+牌/?=&\n-_.~*()"), "a%20b%2b%e7%89%8c%2f%3f%3d%26%0a-_.~*()");
}

TEST(SafeOpenUrl, OpensOnlyWebLinksOfOneLine) {
  const Platform platform(Platform::Kind::Recording);
  for (const char* link : {"", "file:///etc/passwd", "--help", "https://a\nb", "https://a\rb"}) {
    EXPECT_FALSE(SafeOpenUrl::OpenHttpOrHttps(link)) << link;
  }
  EXPECT_TRUE(SafeOpenUrl::OpenHttpOrHttps(" HTTPS://example.org/a\n"));
  EXPECT_THAT(Platform::Record().links, testing::ElementsAre("HTTPS://example.org/a"));
}

}  // namespace
}  // namespace quorvel
