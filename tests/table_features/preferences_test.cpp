#include "core/shell/static_data.h"
#include "table/game_ui_manager.h"
#include "table/model/game_manager.h"
#include "table_features/features_test.h"

namespace quorvel {
namespace {

class TablePreferencesTest : public FeaturesTest {
 protected:
  // Reads the preferences from their file again, as a new process does.
  void Restart() {
    Quit();
    Platform::Preferences().Flush();  // as a process does when it ends
    Platform::Preferences() = Preferences(Platform::DataFolder() / "preferences.json");
    EnterTable();
  }

  void Open() {
    Tap("/SystemBtn");
    Tap("牌桌设置");
  }

  static std::string Felt() {
    return GameUIManager::GetSingleton()->Child<Image>("bg")->GetSprite().Name();
  }
  static const auto& Presets() { return GameManager::GetSingleton()->betRatio; }
};

TEST_F(TablePreferencesTest, ChoicesApplyAtOnceAndSurviveARestart) {
  Open();
  Tap("/desk/1");
  Tap("/card/2");
  Tap("/musicTog");
  Tap("/bg2/1");
  Tap("/bg2/Content/8");
  EXPECT_THAT(Presets(), ElementsAre("1/3", "Allin", "1X", "1.5X"));
  Tap("/bg2/0");
  Tap("/bg2/Content/5");
  Shot("table_features/preferences");

  const auto expectChoices = [this] {
    EXPECT_EQ(Felt(), "img/2");
    EXPECT_EQ(StaticData::cardPath, "pai/3/poker_");
    EXPECT_FALSE(StaticData::isMusic);
    EXPECT_THAT(Presets(), ElementsAre("1X", "Allin", "1/3", "1.5X"));
    EXPECT_EQ(TextAt("/bg2/2"), "1/3\n底池");
  };
  expectChoices();
  Restart();
  Open();
  Wait(0.4);
  expectChoices();
}

TEST_F(TablePreferencesTest, StoredValuesOutOfRangeGiveTheDefaults) {
  Platform::Preferences().SetInt("bg", 4);
  Platform::Preferences().SetInt("cardsNum", -1);
  Platform::Preferences().SetString("AddZhu2", "9/0");
  Restart();
  EXPECT_EQ(Felt(), "img/1");
  EXPECT_EQ(StaticData::cardPath, "pai/1/poker_");
  EXPECT_THAT(Presets(), ElementsAre("1/3", "3/4", "1X", "1.5X"));
}

}  // namespace
}  // namespace quorvel
