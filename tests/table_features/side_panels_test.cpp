#include <fmt/core.h>

#include "core/shell/input/touch_move.h"
#include "core/shell/planes/plane_manager.h"
#include "engine/ui/toggle.h"
#include "table/game_ui_manager.h"
#include "table_features/features_test.h"
#include "table_features/side/card_type_introduce_popup.h"
#include "table_features/side/other_panel.h"
#include "table_features/side/select_panel.h"

namespace quorvel {
namespace {

class SidePanelsTest : public FeaturesTest {
 protected:
  static GameUIManager& Screen() { return *GameUIManager::GetSingleton(); }

  void OpenMenu(int isManager) {
    server.TakeSent();
    Screen().planeManager->AddSidePlane(Screen().otherPanel, Screen().containerTop,
                                        SidePlaneDirection::RIGHT, OtherPanel::kWidth);
    EXPECT_THAT(server.TakeSent(), ElementsAre("g/getMyInfo []"));
    Receive("g/getMyInfo",
            fmt::format(R"({{"url":"sys_head_03","curCoin":"3860","isManager":"{}"}})", isManager));
    Wait(0.5);
  }
};

TEST_F(SidePanelsTest, AnEntryOpensItsScreenOnceTheMenuHasClosed) {
  const struct {
    const char* entry;
    const char* request;
  } cases[] = {{"玩家管理", "g/getRoomUserList []"},
               {"猜手记录", "g/getGuessRecord [1,10]"},
               {"牌谱", "g/roundReview [1,0]"}};
  for (const auto& [entry, request] : cases) {
    EnterTable();
    OpenMenu(1);
    EXPECT_THAT(SentBy(entry), IsEmpty());
    Wait(0.5);
    EXPECT_THAT(server.TakeSent(), ElementsAre(request));
    EXPECT_FALSE(TouchMove::Instance()->isRun);
  }
}

TEST_F(SidePanelsTest, TheShopTakesThePlaceOfTheOwnersEntryAndGivesTheSwipesBack) {
  OpenMenu(1);
  Shot("table_features/side_menu");
  const Vec2 place = Locate("/friend")->Position();
  EXPECT_THAT(SentBy("留座离桌"), ElementsAre("g/startUpKeeySeat []"));
  Wait(0.5);

  OpenMenu(0);
  EXPECT_FALSE(Sees("玩家管理"));
  EXPECT_EQ(Locate("/OtherPanel/store")->Position(), place);
  Tap("/OtherPanel/store");
  Wait(0.5);
  EXPECT_FALSE(TouchMove::Instance()->isRun);
  Tap("/ShopGoldTopPanel/Top/Back");
  EXPECT_TRUE(TouchMove::Instance()->isRun);
}

TEST_F(SidePanelsTest, TheRankingsOpenAndClose) {
  Screen().cardTypeIntroducePopup->ShowView();
  Shot("table_features/hand_rankings");
  EXPECT_TRUE(Sees("皇家同花顺"));
  Tap("/BackBtn");
  Wait(0.4);
  EXPECT_FALSE(Sees("皇家同花顺"));
}

TEST_F(SidePanelsTest, AFourthCardReplacesTheFirst) {
  const Ref<SelectPanel> picker = Screen().selectPanel;
  picker->showCards(1, "114|213");
  picker->showCards(3, "114|213|312|411|114|x|110|209|308|407");
  picker->ShowView();
  Wait(0.4);
  const auto rows = picker->Child("Scroll View/Viewport/Content")->Children();
  ASSERT_EQ(rows.size(), 8);
  for (int row = 1; row <= 4; ++row) Tap(fmt::format("/Content/SelectCardItem[{}]", row));
  Shot("table_features/card_picker");
  EXPECT_EQ(picker->Choice(), "411|213|312");
  EXPECT_FALSE(rows[0]->Get<Toggle>()->IsOn());
  Tap("/Content/SelectCardItem[2]");
  EXPECT_EQ(picker->Choice(), "");
}

}  // namespace
}  // namespace quorvel
