#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "table/pushed_table_test.h"

namespace quorvel {
namespace {

// A table of that many seats at its most crowded.
class CrowdedTableTest : public PushedTableTest, public testing::WithParamInterface<int> {
 protected:
  void Snap(std::string_view moment, double settle = 0.5) {
    if (seats != 2 && seats != 6 && seats != 9) return Wait(settle);
    Shot(fmt::format("table/{}_seats_{}", seats, moment), settle);
  }

  // What is shown on the felt, and must stay clear of all the rest.
  std::vector<Ref<Node>> Pieces() const {
    std::vector<Ref<Node>> pieces;
    for (const char* path : {"Dichi/count", "Dichi/dichizhuma/Chip", "Dichi/dichizhuma/value",
                             "BgInfo", "Paixing", "StatusStrip"}) {
      pieces.push_back(At(path));
    }
    for (const char* path : {"Paicontrol/Center", "Paicontrol/MyArea", "Dichi/SidePots"}) {
      std::ranges::copy(At(path)->Children(), std::back_inserter(pieces));
    }
    for (const char* path : {"Controlbtns", "mycontrol/myturn/mang_di"}) {
      for (const auto& button : At(path)->GetAllInChildren<Button>())
        pieces.push_back(button->node);
    }
    for (int seat = 0; seat < seats; ++seat) {
      const Ref<Node> player = At("playerHead" + SeatPart(seat, "others"));
      for (const char* part : {"head", "Name", "Gold", "model", "D", "paixing"}) {
        if (seat != 0 || part != std::string_view("Name")) pieces.push_back(player->Child(part));
      }
      if (player->Child("Chouma")->ChildCount() == 0) continue;
      pieces.push_back(player->Child("Chouma"));
      pieces.push_back(player->Child("Text"));
    }
    std::erase_if(pieces, [](const Ref<Node>& piece) { return !piece->IsActive(); });
    return pieces;
  }

  void ExpectNothingOverlaps() const {
    const std::vector<Ref<Node>> pieces = Pieces();
    for (size_t i = 0; i < pieces.size(); ++i) {
      const Rect rect = pieces[i]->CanvasRect().Grown(-1);
      EXPECT_EQ(rect.Intersection({{}, kCanvasSize}), rect) << pieces[i]->Path();
      for (size_t j = 0; j < i; ++j) {
        EXPECT_TRUE(rect.Intersection(pieces[j]->CanvasRect().Grown(-1)).IsEmpty())
            << pieces[i]->Path() << " on " << pieces[j]->Path();
      }
    }
  }

  // A side seat's shown cards lie towards the felt: never on the board, and off the avatar where
  // the board leaves room.
  void ExpectShownCardsBesideTheirSeats() const {
    std::vector<Rect> board;
    for (const Ref<Node>& card : At("Paicontrol/Center")->Children()) {
      board.push_back(card->CanvasRect().Grown(-1));
    }
    const Rect boardBand{{0, board.front().min.y}, {kCanvasSize.x, board.front().max.y}};
    for (int seat = 1; seat < seats; ++seat) {
      const Ref<Node> player = At("playerHead" + SeatPart(seat, "others"));
      const Rect head = player->Child("head")->CanvasRect();
      if (std::abs(head.Center().x - kCanvasSize.x / 2) < kCanvasSize.x / 4) continue;
      for (const auto& card : player->GetAllInChildren<Image>()) {
        if (!card->node->Parent()->Parent()->Name().starts_with("showPai")) continue;
        const Rect rect = card->node->CanvasRect().Grown(-1);
        for (const Rect& boardCard : board) {
          EXPECT_TRUE(rect.Intersection(boardCard).IsEmpty()) << seat;
        }
        if (!rect.Intersection(boardBand).IsEmpty()) continue;
        EXPECT_TRUE(rect.Intersection(head.Grown(-8)).IsEmpty()) << seat;
      }
    }
  }

  void DealEveryoneIn() {
    std::vector<std::string> players;
    std::vector<std::string> numbers;
    for (int seat = 0; seat < seats; ++seat) {
      players.push_back(Player(seat, fmt::format("{}号桌上名字最长的玩家", seat), 8888888));
      numbers.push_back(std::to_string(seat));
    }
    PushSnapshot(0, players);
    Receive("<VMStartGameNotify>",
            fmt::format(R"({{"cards":"114|210|313|412","netID":"{}"}})", Join(numbers, "|")));
  }

  const int seats = GetParam();
};

TEST_P(CrowdedTableTest, NothingOverlapsFromTheDealToTheWin) {
  OpenTable(fmt::format(R"({{"roomPlaycount":{},"gameType":{}}})", seats, seats == 9 ? 1 : 0));
  DealEveryoneIn();
  Snap("deal", 0.15 * seats);
  Wait(5);

  Receive("<VMCardInfo>", R"({"type":1,"cards":"214|110|307"})");
  Receive("<VMCardInfo>", R"({"type":2,"cards":"411"})");
  Receive("<VMCardInfo>", R"({"type":3,"cards":"202"})");
  Receive("<HandsCaresBiggest>", R"({"type":"皇家同花顺"})");
  Receive("<VMPot>", R"({"potCoin":28888888})");
  Receive("<qianZhu>", R"({"money":8888888})");
  const std::vector<std::string> pots(seats - 1, "1888888");
  Receive("<VMSidePot>", fmt::format(R"({{"potCoin":[{}]}})", Join(pots, ",")));
  for (int seat = 0; seat < seats; ++seat) PushAction(seat, 1 + seat % 2, 2888888, 6000000);
  Receive("<VMSomeOneTurn>", R"({"netID":1,"qipaiTime":15})");
  Snap("betting", 4);
  for (int seat = 0; seat < seats; ++seat) {
    Receive("<VMDesktopBankerInfo>", fmt::format(R"({{"netID":{}}})", seat));
    ExpectNothingOverlaps();
  }

  Receive("<VMSomeOneTurn>", R"({"netID":0,"qipaiTime":15,"jiazhu":"2000000|6000000",
      "genzhu":"1000000","showAllin":"0","onDichi":"6000000"})");
  Snap("own_turn");
  ExpectNothingOverlaps();
  Tap("加注");
  Snap("raise_slider");
  Tap("/Add/Sure");
  Tap("/jinguqejiazhu");
  Snap("raise_keypad");
  Tap("/Inputjiazhu/close");
  ExpectNothingOverlaps();

  PushAction(0, 4, 8888888, 0);
  Receive("<coinFlyTocenter>");
  for (int seat = 1; seat < seats; ++seat) {
    Receive("<ShowPai>",
            fmt::format(R"({{"netID":{0},"cards":"10{1}|410|30{1}|213","showCard":"10{1}|30{1}",
        "cardsType":"两对","showAnimation":1}})",
                        seat, seat + 1));
  }
  Snap("showdown", 1);
  ExpectNothingOverlaps();
  ExpectShownCardsBesideTheirSeats();
  Receive("<VMWinner>",
          R"({"winnerList":[{"netID":0,"winCoin":27000000},{"netID":1,"winCoin":1888888}]})");
  Snap("win", 1.4);
}

// Every insurance notice lies over the felt while the players are all in and their cards are
// face up: none may hide a card that decides the hand.
TEST_P(CrowdedTableTest, TheInsuranceNoticesLeaveEveryCardInView) {
  OpenTable(fmt::format(R"({{"roomPlaycount":{},"gameType":{},"isInsurance":"1"}})", seats,
                        seats == 9 ? 1 : 0));
  DealEveryoneIn();
  Wait(5);
  Receive("<VMCardInfo>", R"({"type":1,"cards":"214|110|307"})");
  Receive("<VMCardInfo>", R"({"type":2,"cards":"411"})");
  for (int seat = 0; seat < seats; ++seat) PushAction(seat, 4, 8888888, 0);
  Receive("<coinFlyTocenter>");
  for (int seat = 1; seat < seats; ++seat) {
    Receive("<ShowPai>", fmt::format(R"({{"netID":{0},"cards":"10{1}|410|30{1}|213",
        "showCard":"10{1}|30{1}","cardsType":"两对","showAnimation":1}})",
                                     seat, seat + 1));
  }
  Wait(1);

  std::vector<Ref<Node>> cards;
  for (const char* path : {"Paicontrol/Center", "Paicontrol/MyArea"}) {
    std::ranges::copy(At(path)->Children(), std::back_inserter(cards));
  }
  for (int seat = 1; seat < seats; ++seat) {
    for (const auto& card :
         At("playerHead" + SeatPart(seat, "others"))->GetAllInChildren<Image>()) {
      if (card->node->Parent()->Parent()->Name().starts_with("showPai"))
        cards.push_back(card->node);
    }
  }
  std::erase_if(cards, [](const Ref<Node>& card) { return !card->IsActive(); });
  ASSERT_GE(cards.size(), 2u * seats + 4);

  const std::pair<const char*, const char*> notices[] = {
      {"<LookInsurance>", R"({"url":"sys_head_02","name":"阿澄","time":"15"})"},
      {"<InsuranceLater>", R"({"count":"12","toubaoe":"8888888","odds":"88888888"})"},
      {"<InsuranceTip>", R"({"type":"0","url":"sys_head_02","name":"阿澄","odds":"88888888"})"},
      {"<InsuranceTip>",
       R"({"type":"1","url":"sys_head_02","name":"阿澄","dichi":"28888888","baofei":"8888888"})"},
  };
  for (const auto& [route, push] : notices) {
    Receive(route, push);
    Wait(0.6);
    ASSERT_TRUE(At("InsuranceInfo")->IsActive()) << route;
    for (const char* part : {"Image", "Image/Rim"}) {
      const Rect rect = At("InsuranceInfo")->Child(part)->CanvasRect();
      for (const Ref<Node>& card : cards) {
        EXPECT_TRUE(rect.Intersection(card->CanvasRect().Grown(-1)).IsEmpty())
            << route << " " << push << ": " << part << " on " << card->Path();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seats, CrowdedTableTest, testing::Range(2, 10));

}  // namespace
}  // namespace quorvel
