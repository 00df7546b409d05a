#include "engine/platform/platform.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/platform/random.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  fs::path file = folder.Path() / "preferences.json";
  int complaints = 0;
  LogListener listener{
      [this](LogLevel level, std::string_view) { complaints += level >= LogLevel::Warning; }};
};

TEST_F(PreferencesTest, EveryChangeSurvivesARestart) {
  Preferences preferences(file);
  preferences.SetInt("bg", -3);
  preferences.SetString("userid", "牌友\n\"1\"");
  preferences.SetString("password", "secret");
  preferences.DeleteKey("password");

  const Preferences restarted(file);
  EXPECT_EQ(restarted.GetInt("bg"), -3);
  EXPECT_EQ(restarted.GetString("userid"), "牌友\n\"1\"");
  EXPECT_EQ(restarted.GetInt("userid", 7), 7);
  EXPECT_FALSE(restarted.HasKey("password"));

  preferences.DeleteAll();
  EXPECT_FALSE(Preferences(file).HasKey("bg"));
  EXPECT_EQ(complaints, 0);
}

TEST_F(PreferencesTest, ATornFileIsSetAsideAndReported) {
  for (std::string torn : {R"({"bg": 2, "use)", "", "[1]", R"({"bg": 2, "x": null})"}) {
    complaints = 0;
    ReplaceFile(file, torn);
    Preferences preferences(file);
    EXPECT_FALSE(preferences.HasKey("bg")) << torn;
    EXPECT_EQ(ReadFile(file.string() + ".corrupt"), torn);
    EXPECT_EQ(complaints, 1);

    preferences.SetInt("bg", 1);
    EXPECT_EQ(Preferences(file).GetInt("bg"), 1);
  }
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheValueInMemory) {
  ReplaceFile(file, "a file where the folder should be");
  Preferences preferences(file / "preferences.json");
  preferences.SetInt("bg", 2);
  EXPECT_EQ(preferences.GetInt("bg"), 2);
  EXPECT_EQ(complaints, 1);
}

TEST(PlatformTest, TheGalleryNeverOverwritesNorLeavesItsFolder) {
  const TemporaryFolder folder;
  const Platform platform(Platform::Kind::Headless, {.dataFolder = folder.Path()});
  const fs::path picture = folder.Path() / "picture.png";
  for (auto [content, title] : {std::pair{"one", "QR.png"}, {"two", "../QR.png"}}) {
    ReplaceFile(picture, content);
    Platform::Gallery().Insert(picture, title, "");
  }
  EXPECT_EQ(ReadFile(folder.Path() / "gallery/QR.png"), "one");
  EXPECT_EQ(ReadFile(folder.Path() / "gallery/QR (2).png"), "two");
  EXPECT_THROW(Platform::Gallery().Insert(folder.Path() / "gone.png", "a.png", ""),
               std::runtime_error);
}

TEST(PlatformTest, GuidsAreFreshHexadecimalTexts) {
  EXPECT_THAT(NewGuid(), testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace quorvel
