/*
 * Plays poker hands on the Hand engine and checks turn order, bet sizes, pots, insurance and the
 * conservation of chips and cards. SetupOf describes the seats and any fixed cards, Begin deals,
 * PlayAll makes the opening moves and Finish takes the hand to settlement. The engine doesn't deal
 * a street by itself: DealStreet has to be called when a betting round is over, and Settle once
 * the hand awaits it. Two insurance tests stop midway to assess an offer, and the last test
 * replaces scripted moves with random ones.
 */
#include "practice_server/poker/hand.h"

#include <gmock/gmock.h>

#include <set>

#include "practice_server/poker/bot.h"
#include "practice_server/poker/insurance.h"

namespace practice::poker {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Seat 0 has the button.
HandSetup SetupOf(std::vector<Chips> stacks, std::vector<const char*> holes = {},
                  const char* board = "", Stakes stakes = {.smallBlind = 5, .bigBlind = 10}) {
  HandSetup setup{.stakes = stakes, .rigged = {.board = ParseCards(board)}};
  for (int seat = 0; seat < std::ssize(stacks); ++seat) {
    setup.players.push_back(
        {.userId = std::to_string(seat), .seat = seat, .startStack = stacks[seat]});
    // Seats beyond the end of holes get no fixed cards.
    if (seat < std::ssize(holes)) setup.rigged.holeBySeat[seat] = ParseCards(holes[seat]);
  }
  return setup;
}

Hand Begin(HandSetup setup) {
  // A fixed seed makes the cards that aren't rigged the same on every run.
  Random random(1);
  return Hand(std::move(setup), random);
}

void PlayAll(Hand& hand, std::vector<Move> moves) {
  // A failed ASSERT leaves this helper but not the calling test, which goes on with its own
  // checks.
  for (Move move : moves) ASSERT_TRUE(hand.Play(move));
}

// Checks the hand down and returns the stacks by seat.
std::vector<Chips> Finish(Hand& hand) {
  while (hand.CurrentPhase() != Hand::Phase::kAwaitingSettlement) {
    // When the call is refused the next street is dealt, which also carries an all-in hand to the
    // end, where nobody is left to act.
    if (!hand.Play({Move::kCall})) hand.DealStreet();
  }
  hand.Settle();
  // Indexing by seat works because SetupOf numbers the seats from 0 without gaps.
  std::vector<Chips> stacks(hand.Record().players.size());
  for (const HandPlayer& player : hand.Record().players) stacks[player.seat] = player.Stack();
  return stacks;
}

TEST(PokerHand, HeadsUpTheButtonActsFirstOnlyBeforeTheFlop) {
  Hand hand = Begin(SetupOf({100, 100}));
  // With two players the button posts the small blind of 5. It still owes 5, so it can't check.
  EXPECT_EQ(hand.StreetBet(0), 5);
  EXPECT_EQ(hand.TurnSeat(), 0);
  EXPECT_FALSE(hand.Play({Move::kCheck}));
  PlayAll(hand, {{Move::kCall}});
  EXPECT_TRUE(hand.Options().mayRaise) << "the big blind has its option";
  PlayAll(hand, {{Move::kCheck}});
  hand.DealStreet();
  EXPECT_EQ(hand.TurnSeat(), 1);
}

TEST(PokerHand, AntesAreDeadAndTheStraddleActsLast) {
  Hand hand = Begin(SetupOf({500, 500, 500, 500}, {}, "",
                            {.smallBlind = 5, .bigBlind = 10, .ante = 2, .straddle = true}));
  // Four antes of 2 make 8, then come the blinds and a straddle of 20 from seat 3. The antes don't
  // count as bets, so seat 0 owes the full 20 and must raise to at least 40.
  EXPECT_EQ(hand.Record().TotalPot(), 8 + 5 + 10 + 20);
  EXPECT_EQ(hand.TurnSeat(), 0);
  EXPECT_EQ(hand.Options().toCall, 20);
  EXPECT_EQ(hand.Options().minRaise, 40);
  PlayAll(hand, {{Move::kCall}, {Move::kCall}, {Move::kCall}});
  EXPECT_EQ(hand.TurnSeat(), 3);
  EXPECT_EQ(hand.Options().toCall, 0);
}

TEST(PokerHand, ARaiseIsAtLeastTheLastOneAndAShortAllInDoesNotReopen) {
  Hand hand = Begin(SetupOf({1000, 45, 1000}));
  // Raises name the total for the street. Over a big blind of 10 the least is 20, so 19 is
  // refused.
  EXPECT_FALSE(hand.Play({Move::kRaise, 19}));
  PlayAll(hand, {{Move::kRaise, 35}, {Move::kAllIn}});
  // The raise from 10 to 35 added 25. The all-in for 45 adds only 10, so it doesn't set a new
  // step, and seat 2, which has yet to act, may raise to 60.
  EXPECT_EQ(hand.Options().minRaise, 35 + 25);
  EXPECT_TRUE(hand.Options().mayRaise);
  PlayAll(hand, {{Move::kCall}});
  EXPECT_EQ(hand.Options().toCall, 10);
  // Seat 0 has already acted and faced no full raise since, so it may only call the 10 or fold.
  EXPECT_FALSE(hand.Play({Move::kAllIn}));
  PlayAll(hand, {{Move::kCall}});
  hand.DealStreet();
  EXPECT_EQ(hand.Options().minRaise, 10);
}

TEST(PokerHand, SidePotsGoToTheBestHandThatPaidForThem) {
  Hand hand =
      Begin(SetupOf({900, 100, 300, 50}, {"Qs Qd", "As Ad", "Ks Kd", "7s 2d"}, "3h 8c 9d Jh 4s"));
  // Seat 3 acts first and its 10 stays in the main pot after the fold: 3 * 100 + 10 = 310 for the
  // aces. The kings win the side pot of 2 * 200 = 400, and seat 0 gets back the 600 that nobody
  // matched.
  PlayAll(hand, {{Move::kCall}, {Move::kAllIn}, {Move::kAllIn}, {Move::kAllIn}, {Move::kFold}});
  EXPECT_TRUE(hand.IsRunout());
  EXPECT_THAT(Finish(hand), ElementsAre(600, 310, 400, 40));
  EXPECT_EQ(hand.Record().pots.size(), 2u);
}

TEST(PokerHand, TheOddChipOfASplitGoesLeftOfTheButtonAndLosersMayMuck) {
  Hand hand = Begin(SetupOf({100, 100, 100}, {"As 2d", "Ks 2c", "Ad 3c"}, "Ah 8c 8d Qh Js",
                            {.smallBlind = 5, .bigBlind = 10, .ante = 1, .autoMuck = true}));
  // Each player puts in 11, so two equal hands share 33. Seat 2 is the first winner left of the
  // button and gets 17, seat 0 gets 16. The loser's cards show as 99 to others.
  EXPECT_THAT(Finish(hand), ElementsAre(105, 89, 106));
  EXPECT_THAT(VisibleHole(hand.Record().PlayerAt(1), "0"), ElementsAre(99, 99));
  EXPECT_THAT(VisibleHole(hand.Record().PlayerAt(2), "0"), ElementsAre(414, 303));
}

TEST(PokerHand, ABlindThatIsAllInForLessLeavesNothingToDecide) {
  // The big blind has only 3, which the button's 5 already covers. The 2 extra go back, and the
  // aces win 6.
  Hand hand = Begin(SetupOf({100, 3}, {"7s 2d", "As Ad"}, "3h 8c 9d Jh 4s"));
  EXPECT_TRUE(hand.IsRunout());
  EXPECT_THAT(Finish(hand), ElementsAre(97, 6));
}

TEST(PokerHand, InsurancePaysOnABoughtOutAndCostsItsPremiumOtherwise) {
  const struct {
    const char* board;
    Chips leaderEndsWith;
  } cases[] = {{"2h 7c 9d 3s 4s", 190}, {"2h 7c 9d 3s Kh", 387 * 2 / 10}, {"2h 7c 9d 3s Kc", 0}};
  for (const auto& c : cases) {
    Hand hand = Begin(SetupOf({100, 100}, {"As Ad", "Ks Kd"}, c.board,
                              {.smallBlind = 5, .bigBlind = 10, .insurance = true}));
    PlayAll(hand, {{Move::kAllIn}, {Move::kCall}});
    EXPECT_FALSE(IsInsuranceMoment(hand));
    hand.DealStreet();
    hand.DealStreet();
    ASSERT_TRUE(IsInsuranceMoment(hand));
    const InsuranceOffer offer = AssessInsurance(hand);
    EXPECT_THAT(offer.overtakeOuts, UnorderedElementsAreArray(ParseCards("Kh Kc")));
    // Refused in turn are a repeated card, a card that is no out, and a premium of 6, whose payout
    // of 232 would exceed the pot of 200.
    EXPECT_FALSE(WritePolicy(offer, ParseCards("Kh Kh"), 1));
    EXPECT_FALSE(WritePolicy(offer, ParseCards("Qh"), 1));
    EXPECT_FALSE(WritePolicy(offer, ParseCards("Kh"), 6)) << "it would pay more than the pot";
    const bool leaderWins = c.leaderEndsWith == 190;
    hand.Insure(*WritePolicy(offer, ParseCards(leaderWins ? "Kh Kc" : "Kh"), leaderWins ? 10 : 2));
    EXPECT_EQ(Finish(hand)[0], c.leaderEndsWith) << c.board;
  }
}

TEST(PokerHand, InsuranceKnowsTiesSharedLeadsAndDeadHands) {
  const auto assess = [](const char* first, const char* second, const char* flop) {
    Hand hand = Begin(SetupOf({100, 100}, {first, second}, flop));
    PlayAll(hand, {{Move::kAllIn}, {Move::kCall}});
    hand.DealStreet();
    return AssessInsurance(hand);
  };
  EXPECT_EQ(assess("As Kd", "Ad Ks", "2h 7c 9d").verdict, InsuranceOffer::Verdict::kSharedLead);
  // A 2 and a 5 together would still make a straight against the three aces, so kNoOuts speaks of
  // the next card alone.
  EXPECT_EQ(assess("As Ad", "3s 4d", "Ah 9c Jd").verdict, InsuranceOffer::Verdict::kNoOuts);
  // Both hold two pair, aces and kings, with a 3 against a 2 beside them. A queen replaces both
  // kickers and splits the pot.
  EXPECT_THAT(assess("As 3d", "Ad 2s", "Kh Kc Ah").tieOuts, testing::Contains(ParseCards("Qd")[0]));
}

void PlayWildly(Hand& hand, Random& random) {
  const auto& players = hand.Record().players;
  while (hand.CurrentPhase() != Hand::Phase::kAwaitingSettlement) {
    const HandPlayer& anyone = random.Pick(players);
    // A player may forfeit out of turn, but not once folded or all-in, nor during a runout.
    if (random.Chance(0.025) && !anyone.folded && !anyone.allIn && !hand.IsRunout()) {
      hand.Forfeit(anyone.seat);
    } else if (hand.CurrentPhase() == Hand::Phase::kAwaitingStreet) {
      hand.DealStreet();
    } else {
      // Many of these moves are illegal; the result is ignored and the loop simply tries another.
      std::ignore = hand.Play({Move::Kind(random.Between(0, 4)), random.Between(0, 90)});
    }
  }
  hand.Settle();
}

TEST(PokerHand, NoChipOrCardIsMadeOrLostInThousandsOfHands) {
  Random random(7);
  for (int round = 0; round < 6000; ++round) {
    std::vector<Chips> stacks(random.Between(2, 9));
    // Stacks start at 1, so some players can't even cover a blind or an ante.
    for (Chips& stack : stacks) stack = random.Between(1, 300);
    const HandSetup setup = SetupOf(
        stacks, {}, "", {Game(round % 3), 5, 10, random.Between(0, 2), random.Chance(0.5), true});
    Hand wild(setup, random);
    PlayWildly(wild, random);

    // The same setup is also played by the bots, and both records must keep the same rules.
    for (const HandRecord& record : {wild.Record(), PlayInstantHand(setup, random)}) {
      Chips won = 0;
      std::set<Card> cards(record.board.begin(), record.board.end());
      for (const HandPlayer& player : record.players) {
        won += player.won;
        cards.insert(player.hole.begin(), player.hole.end());
        ASSERT_GE(player.Stack(), 0) << round;
        ASSERT_LE(player.invested, player.startStack) << round;
        ASSERT_FALSE(player.folded && player.won > 0) << round;
      }
      ASSERT_EQ(won, record.TotalPot()) << round;
      // The set drops duplicates, so its size matches the number of cards dealt only if no card
      // came up twice. The board may hold fewer than five.
      ASSERT_EQ(cards.size(),
                record.board.size() + stacks.size() * HoleCardCount(setup.stakes.game));
    }
  }
}

}  // namespace
}  // namespace practice::poker
