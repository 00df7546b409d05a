/*
 * Answers a user's questions about past hands: a filtered list, rates, opponents, all-in results
 * and results by made hand. HandsOf gathers the hands from the history, newest first; the handlers
 * then filter them, fold them into tallies and page them. The rates take another way, from the
 * history's games straight into Figures. Nothing is kept between requests, so each reply reflects
 * the history at that moment.
 */
#include "practice_server/poker/ranking.h"
#include "practice_server/records/figures.h"
#include "practice_server/records/history.h"

namespace practice {
namespace {

// kRoyalFlush must stay the category with the highest value, because TellHandGroups sizes an array
// with this and indexes it by category.
constexpr size_t kCategoryCount = static_cast<size_t>(poker::Category::kRoyalFlush) + 1;

// Some hands and how they ended for one player.
struct Tally {
  void Add(const OwnHand& hand) {
    ++hands;
    won += hand.Won();
    // Getting back exactly what was invested is no loss, so such a hand can raise the hand count
    // without raising this one.
    lost += hand.player->won < hand.player->invested;
    score += hand.player->Net();
  }

  int hands = 0;
  int won = 0;
  int lost = 0;
  poker::Chips score = 0;
};

// The user's hands with one other player. A hand counts as won or lost when chips went between
// them.
struct Rivalry {
  // Points into a hand record, so a Rivalry must not outlive the records it was built from.
  const poker::HandPlayer* opponent = nullptr;
  Tally tally;
};

// A loser's chips are shared among the winners in proportion to what they gained.
poker::Chips ChipsTaken(const poker::HandRecord& record, const poker::HandPlayer& winner,
                        const poker::HandPlayer& loser) {
  const auto gain = [](const poker::HandPlayer& player) { return player.won - player.invested; };
  // Two players who both gained or both lost took nothing from each other. Past this line the
  // winner's gain is above zero, so allGains is too and the division below cannot be by zero.
  if (gain(winner) <= 0 || gain(loser) >= 0) return 0;
  poker::Chips allGains = 0;
  for (const auto& player : record.players) allGains += std::max<poker::Chips>(gain(player), 0);
  // If one player loses 300 while two others gain 200 and 400, the first of them takes 300 * 200 /
  // 600 = 100 and the second 200.
  return -gain(loser) * gain(winner) / allGains;
}

// The player met most often first.
std::vector<Rivalry> Rivalries(const std::vector<OwnHand>& hands) {
  std::map<std::string, Rivalry> byUser;
  for (const auto& [record, own] : hands) {
    for (const poker::HandPlayer& other : record->players) {
      // The user is left out by address, so `own` has to point into this very record's players.
      if (&other == own) continue;
      // An existing entry keeps its first opponent pointer. As ListOpponents passes the hands
      // newest first, the name and avatar shown are those of the latest hand together.
      Tally& tally = byUser.try_emplace(other.userId, &other).first->second.tally;
      // At most one of the two calls gives more than zero, so the difference is positive when the
      // user took chips from the other and negative when the other took them. It is zero when both
      // gained or both lost.
      const auto chips = ChipsTaken(*record, *own, other) - ChipsTaken(*record, other, *own);
      ++tally.hands;
      tally.won += chips > 0;
      tally.lost += chips < 0;
      tally.score += chips;
    }
  }
  std::vector<Rivalry> rivalries;
  rivalries.reserve(byUser.size());
  for (const auto& [id, rivalry] : byUser) rivalries.push_back(rivalry);
  // The map yields its entries by user id, and the stable sort keeps that order among opponents
  // met equally often, so pages do not shuffle between requests.
  std::ranges::stable_sort(rivalries, std::greater(),
                           [](auto& entry) { return entry.tally.hands; });
  return rivalries;
}

// The wins and losses are the opponent's; the score is the user's.
Json RivalryRow(const Rivalry& rivalry) {
  return {{"playerURL", rivalry.opponent->avatar},
          {"playerName", rivalry.opponent->name},
          {"playerShuCount", std::to_string(rivalry.tally.hands)},
          {"playerWinCount", std::to_string(rivalry.tally.lost)},
          {"playerFailCount", std::to_string(rivalry.tally.won)},
          {"playerScore", std::to_string(rivalry.tally.score)}};
}

Json HandRow(const OwnHand& hand) {
  const poker::HandRecord& record = *hand.record;
  return {{"id", std::to_string(record.id)},
          {"info", fmt::format("{} 第{}手", record.roomName, record.number)},
          {"chouma", BlindsText(record.stakes)},
          {"score", std::to_string(record.TotalPot())},
          {"myscore", std::to_string(hand.player->Net())},
          {"pai", poker::CardsText(hand.player->hole)}};
}

// A user's hands and figures across games.
class Statistics : public Topic {
 public:
  explicit Statistics(World& world) : Topic(world), history(world.Get<History>()) {
    On("g/QDGetMyPaiData", &Statistics::ListHands);
    On("g/QDGetMyselfInfo", &Statistics::TellFigures);
    On("g/QDGetOpponentInfo", &Statistics::ListOpponents);
    On("g/QDGetAllinInfo", &Statistics::TellAllIns);
    On("g/QDGetPaiData", &Statistics::TellHandGroups);
  }

 private:
  void ListHands(Request& request) {
    const Page page = request.PageAt(0);
    const int bigBlinds = request.Int(2);
    std::vector<OwnHand> hands = HandsOf(request.Sender());
    // Keeps the pots above the given number of big blinds: with 20 and a big blind of 10, a pot of
    // 200 goes and one of 201 stays. This comes before the paging, so that the page count covers
    // the filtered list.
    std::erase_if(hands, [&](const OwnHand& hand) {
      return hand.record->TotalPot() <= bigBlinds * hand.record->stakes.bigBlind;
    });
    request.Reply({{"PaiData", page.Rows(hands, HandRow)}, {"allPage", page.Count(hands.size())}});
  }

  void TellFigures(Request& request) {
    const User& user = request.Sender();
    // Raises are measured against all hands, but continuation bets against flopsAsRaiser.
    const Figures figures(user, history.GamesOf(user, PeriodStart(request)));
    request.Reply({{"ruChi", figures.EntryRate()},
                   {"victory", figures.EntryWinRate()},
                   {"fanAdd", RateText(figures.preflopRaises, figures.hands)},
                   {"againAdd", RateText(figures.reraises, figures.hands)},
                   {"persistentAdd", RateText(figures.continuationBets, figures.flopsAsRaiser)},
                   {"tanPai", figures.ShowdownRate()},
                   {"excited", figures.Aggression()},
                   {"gameCount", std::to_string(figures.games)},
                   {"shuCount", std::to_string(figures.hands)},
                   {"totalDairu", std::to_string(figures.bought)},
                   {"theGameScoreMax", std::to_string(figures.bestGame)},
                   {"theShuScoreMax", std::to_string(figures.bestHand)}});
  }

  void ListOpponents(Request& request) {
    // Argument 0 holds the period here, so the page starts at argument 1, while ListHands, which
    // has no period, reads its page from 0.
    const Page page = request.PageAt(1);
    const auto rivalries = Rivalries(HandsOf(request.Sender(), PeriodStart(request)));
    request.Reply({{"opponents", page.Rows(rivalries, RivalryRow)},
                   {"allPage", page.Count(rivalries.size())}});
  }

  void TellAllIns(Request& request) {
    Tally tally;
    for (const OwnHand& hand : HandsOf(request.Sender())) {
      if (hand.player->allIn) tally.Add(hand);
    }
    request.Reply({{"accumulate", std::to_string(tally.score)},
                   {"allinShu", std::to_string(tally.hands)},
                   {"allinWin", std::to_string(tally.won)},
                   {"allinFail", std::to_string(tally.lost)}});
  }

  // By what the user held when they left a hand after the flop, from the royal flush down.
  void TellHandGroups(Request& request) {
    std::array<Tally, kCategoryCount> groups;
    for (const OwnHand& hand : HandsOf(request.Sender())) {
      const poker::Cards board = hand.SeenBoard();
      // Without a seen board there is no made hand to group by.
      if (board.empty()) continue;
      const poker::MadeHand made = BestHand(hand.record->stakes.game, hand.player->hole, board);
      // Turns the order round: the royal flush, with the highest value, lands at index 0 and the
      // category with value 0 at the last.
      groups[kCategoryCount - 1 - static_cast<size_t>(made.category)].Add(hand);
    }
    Json rows = Json::array();
    // Empty groups get a row too. The rows carry no category, so their position alone tells which
    // one they stand for.
    for (const Tally& group : groups) {
      rows.push_back({{"count", std::to_string(group.hands)},
                      {"win", std::to_string(group.won)},
                      {"winCount", RateText(group.won, group.hands)},
                      {"score", std::to_string(group.score)}});
    }
    request.Reply({{"PaiData", rows}});
  }

  // Argument 0 is a number of days from 1 to 30, counted back from the world's clock in steps of
  // 24 hours, not from midnight.
  UnixMs PeriodStart(const Request& request) const {
    return world.clock.Ago(24h * request.Int(0, 1, 30));
  }

  // The newest first.
  std::vector<OwnHand> HandsOf(const User& user, UnixMs since = 0) {
    std::vector<OwnHand> hands;
    for (const GameRecord& game : history.GamesOf(user, since)) {
      std::ranges::copy(game.HandsOf(user), std::back_inserter(hands));
    }
    // Orders by the end of each hand, across games. Hands that ended at the same moment keep the
    // order in which they were gathered.
    std::ranges::stable_sort(hands, std::greater(),
                             [](auto& hand) { return hand.record->endedAt; });
    return hands;
  }

  History& history;
};

const RegisterTopic<Statistics> registration;

}  // namespace
}  // namespace practice
