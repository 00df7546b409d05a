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

TEST(SafeOpenUrl, OpensOnlyWebLinksWithoutControlCharacters) {
  using namespace std::string_literals;
  const Platform platform(Platform::Kind::Recording);
  const std::pair<std::string, std::string> kCases[] = {
      {" HTTPS://example.org/a\n", "HTTPS://example.org/a"},
      {"\t\u3000http://10.0.0.5/牌 局\u2028", "http://10.0.0.5/牌 局"},
      {"Https://example.org/a?b=1#c", "Https://example.org/a?b=1#c"},
      {"", ""},
      {" \r\n", ""},
      {"file:///etc/passwd", ""},
      {"javascript:alert(1)", ""},
      {"--help", ""},
      {"httpx://example.org", ""},
      {"https://a\nb", ""},
      {"https://a\rb", ""},
      {"https://a\tb", ""},
      {"https://a\0b"s, ""},
      {"https://a\x01/b", ""},
      {"https://a\x1f/b", ""},
      {"https://a\x7f/b", ""},
      {"https://a\u2028b", ""},
      {"https://a\u2029b", ""},
      {"https://a\u0085b", ""},
      {"https://a\u202Ab", ""},
      {"https://evil.test/\u202Egro.elpmaxe", ""},
      {"https://a\u2066b\u2069", ""},
      {"https://a\u2069b", ""},
      {"https://a\u2067b", ""},
      {"https://a\u202Bb", ""},
      {"https://a\u202Cb", ""},
      {"https://a\u202Db", ""},
      {"https://a\u2068b", ""},
      {"https://a\u202Fb\u2065\u206A", "https://a\u202Fb\u2065\u206A"},
  };
  for (const auto& [link, opened] : kCases) {
    Platform::Record().links.clear();
    EXPECT_EQ(SafeOpenUrl::OpenHttpOrHttps(link), !opened.empty()) << testing::PrintToString(link);
    EXPECT_EQ(SafeOpenUrl::IsHttpOrHttps(link), !opened.empty()) << testing::PrintToString(link);
    const std::vector<std::string> expected =
        opened.empty() ? std::vector<std::string>() : std::vector<std::string>{opened};
    EXPECT_EQ(Platform::Record().links, expected) << testing::PrintToString(link);
  }
}

}  // namespace
}  // namespace quorvel
