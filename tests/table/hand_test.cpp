// Whole hands against the practice server's dealer.
#include "core/net/net_mngr.h"
#include "engine/ui/image.h"
#include "support/table_test.h"

namespace quorvel {
namespace {

using practice::poker::Move;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class HandTest : public TableTest {
 protected:
  std::string SeatText(int seat, std::string_view part) const {
    return TextAt(SeatPart(seat, part));
  }

  void CheckOrCall() {
    UntilOwnTurn();
    Tap(Locate("/myturn/kanpai") ? "/myturn/kanpai" : "/myturn/genzhu");
    UntilPush("<VMSomeOneXiaZhu>");
  }

  void UntilWinnersShow() {
    UntilPush("<VMWinner>");
    Wait(1.3);
  }

  void ExpectTheDealersChips(std::initializer_list<int> seats) {
    for (const int seat : seats) {
      EXPECT_EQ(SeatText(seat, "others/Gold"), std::to_string(Dealer().ChipsAt(seat))) << seat;
    }
  }

  static inline const std::deque<Move> kCallsDown{4, Move{Move::kCall}};
};

TEST_F(HandTest, AThreeWayAllInPaysTheMainAndTheSidePot) {
  EnterRoom({.smallBlind = 5, .seats = 6}, {{2, 300}, {4, 1500}});
  Dealer().Rig({.button = 2,
                .holes = {{0, "Ks Kh"}, {2, "As Ah"}, {4, "Qs Qh"}},
                .board = "2c 7d 9h Jc 3s",
                .moves = {{2, {{Move::kAllIn}}}, {4, {{Move::kAllIn}}}}});
  SitDown(0, 1000);
  UntilOwnTurn();
  Tap("/myturn/quanxia");
  UntilWinnersShow();
  EXPECT_EQ(TextAt("/Dichi/count"), "底池:2300");
  EXPECT_THAT(VisibleTexts("/SidePots"), ElementsAre("900", "1400"));
  EXPECT_EQ(SeatText(2, "others/win"), "900");
  EXPECT_EQ(SeatText(0, "others/win"), "1400");
  EXPECT_THAT(CardsAt("Paicontrol/Center"), ElementsAre("302", "407", "209", "311", "103"));
  EXPECT_THAT(CardsAt(SeatPart(4, "others")), ElementsAre("112", "212"));
  // The user's own cards are face up already, below the seat.
  EXPECT_THAT(CardsAt(SeatPart(0, "others")), IsEmpty());
  Shot("table/side_pots", 0);

  UntilPush("<smallRoundEnd>");
  ExpectTheDealersChips({0, 2, 4});
  EXPECT_EQ(SeatText(4, "others/Gold"), "500");
  EXPECT_THAT(VisibleTexts("/Dichi"), IsEmpty());
}

TEST_F(HandTest, ASplitPotShowsBothWinners) {
  EnterRoom({.smallBlind = 5, .seats = 2}, {{1, 1000}});
  Dealer().Rig({.button = 0,
                .holes = {{0, "As 2h"}, {1, "Ad 3c"}},
                .board = "Kc Qd Jh Ts 7s",
                .moves = {{1, kCallsDown}}});
  SitDown(0, 1000);
  for (int street = 0; street < 4; ++street) CheckOrCall();
  UntilWinnersShow();
  EXPECT_EQ(TextAt("/Paixing"), "顺子");
  EXPECT_EQ(SeatText(1, "others/paixing"), "顺子");
  EXPECT_EQ(SeatText(0, "others/win"), "10");
  EXPECT_EQ(SeatText(1, "others/win"), "10");
  UntilPush("<smallRoundEnd>");
  ExpectTheDealersChips({0, 1});
}

TEST_F(HandTest, AnOmahaShowdownGreysTheCardsThatDoNotPlay) {
  EnterRoom({.gameType = practice::GameType::kOmaha, .smallBlind = 5, .seats = 6},
            {{1, 1000}, {3, 1000}});
  Dealer().Rig({.button = 0,
                .holes = {{0, "As Kd 4c 4d"}, {1, "Th 2c Qh 3d"}, {3, "Ts Td 6c 5d"}},
                .board = "2h 7h Kh 9s Jc",
                .moves = {{1, kCallsDown}, {3, kCallsDown}}});
  SitDown(0, 1000);
  for (int street = 0; street < 4; ++street) CheckOrCall();
  UntilWinnersShow();
  EXPECT_THAT(CardsAt("Paicontrol/MyArea"), UnorderedElementsAre("114", "413", "304", "404"));
  EXPECT_THAT(CardsAt(SeatPart(1, "others")), ElementsAre("210", "302", "212", "403"));
  std::vector<float> brightness;
  for (const auto& card : Locate(SeatPart(1, "others/showPai_1"))->GetAllInChildren<Image>()) {
    brightness.push_back(card->GetColor().r);
  }
  EXPECT_THAT(brightness, ElementsAre(1, 0.5, 1, 0.5));
  EXPECT_EQ(SeatText(1, "others/paixing"), "同花");
  EXPECT_EQ(SeatText(1, "others/win"), "30");
  Shot("table/omaha_showdown", 0);
}

TEST_F(HandTest, AfterALostLinkTheUserIsBackWithTheSameCardsAndChips) {
  EnterRoom({.smallBlind = 5, .seats = 6}, {{1, 1000}, {5, 800}});
  Dealer().Rig({.button = 3,
                .holes = {{3, "As Ks"}, {1, "2d 7c"}, {5, "9h 9d"}},
                .board = "Ah 8d 3c Js 4h",
                .moves = {{1, kCallsDown},
                          {5, {{Move::kCall}, {Move::kRaise, 40}, {Move::kCall}, {Move::kCall}}}}});
  SitDown(3, 1000);
  CheckOrCall();
  UntilOwnTurn();
  const auto table = [this] {
    std::vector<std::string> all = CardsAt("");
    for (const char* part : {"/playerHead", "/Dichi", "/Paixing", "/myturn/genzhu"}) {
      std::ranges::copy(VisibleTexts(part), std::back_inserter(all));
    }
    return all;
  };
  Wait(0.5);
  const std::vector<std::string> before = table();
  ASSERT_THAT(before, testing::IsSupersetOf({"114", "113", "214", "990", "底池:110"}));

  CutLink();
  UntilPush("g/vmSendtoal");
  Wait(2);
  EXPECT_EQ(table(), before);

  for (int street = 1; street < 4; ++street) CheckOrCall();
  UntilPush("<smallRoundEnd>");
  ExpectTheDealersChips({1, 3, 5});
  EXPECT_EQ(SeatText(3, "others/Gold"), "1100");
}

TEST_F(HandTest, EveryGameRunsHandAfterHandWithoutLosingACard) {
  for (const char* room : {"600105", "600102", "600103"}) {
    EnterRoom(room);
    for (int hand = 0; hand < 3; ++hand) {
      UntilPush("<smallRoundEnd>", 600);
      EXPECT_THAT(CardsAt(""), IsEmpty()) << room;
    }
    EXPECT_THAT(TakeComplaints(), IsEmpty()) << room;
    NetMngr::Send("g/VMDesktopPlayerLeaveRequest");
    Wait(1);
  }
}

}  // namespace
}  // namespace quorvel
