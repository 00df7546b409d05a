/*
 * Checks how a settings file is read: its keys replace defaults one at a time, links are derived
 * from the origin, and a mistake ends loading with a BadFile that names the place. Load writes the
 * text to my.toml in a temporary folder and reads it back through LoadSettings, which is why the
 * expected messages begin with that name.
 */
#include "core/config/settings_file.h"

#include <gmock/gmock.h>

#include "engine/base/errors.h"
#include "engine/base/resources.h"
#include "engine/platform/files.h"

namespace quorvel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

Settings Load(std::string_view text) {
  // A local, so the folder lives until LoadSettings has returned.
  const TemporaryFolder folder;
  ReplaceFile(folder.Path() / "my.toml", text);
  return LoadSettings(folder.Path() / "my.toml");
}

TEST(SettingsFileTest, KeysOverlayTheDefaults) {
  const Settings settings = Load(R"(
    server = { host = "poker.example", port = 7000 }
    web = { origin = "https://poker.example/" }
    location = { longitude = 121, latitude = -25.5 })");
  EXPECT_EQ(settings.server.host, "poker.example");
  EXPECT_EQ(settings.server.port, 7000);
  // The file has a server section without this key, so defaults are kept key by key, not section
  // by section.
  EXPECT_EQ(settings.server.iv, "QuorvelLocalDevs");
  // The origin in the file ends in a slash, yet the link has a single one and QrOrigin has none at
  // the end.
  EXPECT_EQ(settings.AdLink(), "https://poker.example/ad");
  EXPECT_EQ(settings.QrOrigin(), "https://poker.example");
  EXPECT_EQ(settings.location.longitude, 121);
  EXPECT_EQ(settings.location.latitude, -25.5);

  EXPECT_EQ(Load("web.ad_link = ''").AdLink(), "");
  // A scheme in capitals is accepted, and the link comes back as written.
  EXPECT_EQ(Load("web.ad_link = 'HTTPS://poker.example/ad'").AdLink(), "HTTPS://poker.example/ad");
}

TEST(SettingsFileTest, TheExampleFileLoads) {
  const auto example = LoadSettings(AssetsFolder().parent_path() / "settings.example.toml");
  // Compared with a default Settings, so the example must change whenever the default origin does.
  EXPECT_EQ(example.web.origin, Settings().web.origin);
}

TEST(SettingsFileTest, AMistakeIsNamedInOneLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"[server]\nprot = 1", "my.toml:2: unknown key server.prot"},
      {"\n[sever]", "my.toml:2: unknown section sever"},
      {"port = 1", "my.toml:1: unknown key port"},
      {"server = 1", "my.toml:1: server must be a section"},
      {"[server]\nport = '80'", "my.toml:2: server.port must be"},
      {"[server]\nport = 65536", "my.toml:2: server.port must be"},
      {"[server]\niv = 'short'", "my.toml:2: server.iv must be"},
      {"[server]\nfallback_ip = 'poker.example'", "my.toml:2: server.fallback_ip must be"},
      {"[web]\norigin = 'https://'", "my.toml:2: web.origin must be"},
      {"[web]\nad_link = 'file:///etc'", "my.toml:2: web.ad_link must be"},
      {"[location]\nlatitude = nan", "my.toml:2: location.latitude must be"},
      {"[location]\nlatitude = 1", "my.toml:1: location needs both"},
      {"[developer]\nsample_keys = 1", "my.toml:2: developer.sample_keys must be"},
      {"[server]\nhost = \n", "my.toml:2: "},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Load(mistake.first); },
                ThrowsMessage<BadFile>(AllOf(HasSubstr(mistake.second), Not(HasSubstr("\n")))));
  }
  EXPECT_THAT([] { LoadSettings("absent.toml"); },
              ThrowsMessage<BadFile>(HasSubstr("absent.toml")));
}

}  // namespace
}  // namespace quorvel
