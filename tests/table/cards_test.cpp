#include "engine/ui/image.h"
#include "table/pushed_table_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CardsTest : public PushedTableTest {
 protected:
  void SeatThree(std::string_view room = "{}") {
    OpenTable(room);
    PushSnapshot(0, {Player(0, "小荷"), Player(1, "林间"), Player(2, "老周")});
  }

  static std::vector<int> PoolSizes() {
    return {At("Paicontrol/PaiPool")->ChildCount(), At("Paicontrol/PaiPool_Big")->ChildCount(),
            At("Paicontrol/ZhumaPool")->ChildCount()};
  }
};

TEST_F(CardsTest, TheEndOfAHandStopsWhateverIsBeingDealtAndFillsThePools) {
  const std::pair<const char*, const char*> cases[] = {
      {"<VMStartGameNotify>", R"({"cards":"114|214|314|414","netID":"0|1|2"})"},
      {"<VMCardInfo>", R"({"type":1,"cards":"102|103|104"})"},
      {"<VMCardInfo>", R"({"type":3,"cards":"105"})"},
      {"<ShowPai>", R"({"netID":1,"cards":"110|210|310|410","showAnimation":1})"},
      {"<VMWinner>", R"({"winnerList":[{"netID":1,"winCoin":5},{"netID":2}]})"},
  };
  SeatThree(R"({"gameType":1})");
  const std::vector<int> full = PoolSizes();
  for (const auto& [route, push] : cases) {
    PushAction(1, 1, 40, 960);
    Receive(route, push);
    Wait(0.1);
    Receive("<smallRoundEnd>");
    Wait(3);
    EXPECT_THAT(CardsAt("Paicontrol"), IsEmpty()) << route;
    EXPECT_EQ(PoolSizes(), full) << route;
  }
}

TEST_F(CardsTest, OnlyDealtSeatsGetCardsAndAMissingCodeStaysFaceDown) {
  SeatThree();
  Receive("<VMStartGameNotify>", R"({"cards":"","netID":"1|x|40"})");
  Receive("<VMCardInfo>", R"({"type":1,"cards":"102|413"})");
  Wait(2);
  EXPECT_THAT(CardsAt("Paicontrol/MyArea"), IsEmpty());
  EXPECT_THAT(CardsAt(SeatPart(1, "others")), ElementsAre("99", "99"));
  EXPECT_THAT(CardsAt(SeatPart(2, "others")), IsEmpty());
  EXPECT_THAT(CardsAt("Paicontrol/Center"), ElementsAre("102", "413", "99"));
  EXPECT_THAT(TakeComplaints(), ElementsAre(testing::HasSubstr("非法 netID: x")));
}

TEST_F(CardsTest, FoldedCardsGoUnlessTheUserMayKeepLooking) {
  SeatThree();
  for (const bool keepsCards : {true, false}) {
    Receive("<VMStartGameNotify>", R"({"cards":"114|207","netID":"0|1|2"})");
    Wait(1.5);
    EXPECT_EQ(At("Paicontrol/MyArea/1")->Get<Image>()->Alpha(), 1);
    PushAction(0, 0, 10, 990, keepsCards);
    PushAction(1, 0, 10, 990);
    Wait(1.2);
    EXPECT_EQ(CardsAt("Paicontrol").size(), keepsCards ? 2 : 0);
    EXPECT_THAT(VisibleTexts(SeatPart(1, "others")), ElementsAre("林间", "990"));
    EXPECT_THAT(CardsAt(SeatPart(1, "others")), IsEmpty());
    Receive("<smallRoundEnd>");
  }
}

}  // namespace
}  // namespace quorvel
