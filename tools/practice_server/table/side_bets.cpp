#include "practice_server/poker/guess.h"
#include "practice_server/table/tables.h"

namespace practice {
namespace {

using poker::Guess;
using std::to_string;

constexpr std::array kStakeMultiples = {2, 5, 10, 20};  // Of the small blind.
constexpr int kSeededGuesses = 14;

// Guess-the-hand: a bet from one's table chips on the next hole cards. It is paid after that hand,
// since a chip count that changed at the deal would give the cards away.
class SideBets : public TableTopic {
 public:
  explicit SideBets(World& world) : TableTopic(world) {
    On("g/guessHandInfo", &SideBets::Describe);
    On("g/getGuessRecord", &SideBets::ListResults);
    OnTable("g/guessBet", std::bind_front(&SideBets::Place, this));
    OnTable("g/autoBet", std::bind_front(&SideBets::SetRepeat, this));
    tables.aboutToDeal.Listen(std::bind_front(&SideBets::TakeStake, this));
    tables.handOver.Listen(std::bind_front(&SideBets::Settle, this));
    SeedResults();
  }

 private:
  struct Bet {
    Guess guess;
    Chips stake;
  };
  struct Slip {
    std::optional<Bet> latest;
    bool due = false;  // `latest` is to be staked on the next hand.
    bool repeat = false;
    std::optional<Bet> running;
  };
  struct Result {
    Bet bet;
    Chips net;
  };

  static Chips Payout(poker::Game game, Bet bet, const poker::Cards& hole) {
    if (!poker::IsRightGuess(bet.guess, hole[0], hole[1])) return 0;
    return bet.stake * poker::GuessOddsTenths(game, bet.guess) / 10;
  }

  Slip& SlipOf(const Table& table, const std::string& userId) {
    return slips[{table.room.id, userId}];
  }

  void SeedResults() {
    poker::Cards deck = poker::FullDeck(poker::Game::kHoldem);
    Random random(1);
    for (const User* user : world.users.All()) {
      for (int i = 0; i < kSeededGuesses && !user->isBot; ++i) {
        const Bet bet{random.Pick(poker::kGuesses), 5 * random.Pick(kStakeMultiples)};
        random.Shuffle(deck);
        results[user->id].push_front({bet, Payout(poker::Game::kHoldem, bet, deck) - bet.stake});
      }
    }
  }

  // Also asked by a table screen that shows a replay.
  void Describe(Request& request) {
    const auto place = tables.Find(request.Sender());
    // A new table screen starts with the switch off.
    if (place) SlipOf(place->table, request.Sender().id).repeat = false;
    const auto game = place ? poker::Game(place->table.room.rules.gameType) : poker::Game::kHoldem;
    std::vector<std::string> odds;
    odds.reserve(std::size(poker::kGuesses));
    std::vector<std::string> stakes;
    stakes.reserve(std::size(kStakeMultiples));
    for (Guess guess : poker::kGuesses) {
      odds.push_back(poker::OddsText(poker::GuessOddsTenths(game, guess)));
    }
    for (int multiple : kStakeMultiples) stakes.push_back(to_string(multiple));
    request.Reply({{"peilv", Join(odds)}, {"betCoin", Join(stakes)}});
  }

  void Place(Request& request, TablePlace place) {
    const Bet bet{static_cast<Guess>(request.Int(0, 0, 4)), request.Number(1)};
    const auto isStake = [&](int times) {
      return bet.stake == times * place.table.room.rules.smallBlind;
    };
    Require(std::ranges::any_of(kStakeMultiples, isStake), "参与额度无效");
    Require(place.visitor.IsSeated(), "坐下后才能参与猜手");
    Require(place.visitor.chips > bet.stake, "记分牌不足");
    Slip& slip = SlipOf(place.table, place.visitor.user.id);
    slip.latest = bet;
    slip.due = true;
    request.Reply({{"message", "已竞猜下一手：" + poker::GuessName(bet.guess)}});
  }

  void SetRepeat(Request& request, TablePlace place) {
    const bool on = request.Switch(0);
    Require(!on || place.visitor.IsSeated(), "坐下后才能参与猜手");
    SlipOf(place.table, place.visitor.user.id).repeat = on;
    request.Reply({{"message", on ? "已开启自动续猜" : "已关闭自动续猜"}});
  }

  void TakeStake(Table& table, Visitor& visitor) {
    Slip& slip = SlipOf(table, visitor.user.id);
    if (!(std::exchange(slip.due, false) || slip.repeat) || !slip.latest) return;
    if (visitor.chips <= slip.latest->stake) return Tell(visitor, "记分牌不足，本手未参与猜手");
    slip.running = slip.latest;
    visitor.chips -= slip.running->stake;
    table.roster.Broadcast(SeatUpdate(visitor));
  }

  void Settle(Table& table, const poker::HandRecord& hand) {
    for (const poker::HandPlayer& player : hand.players) {
      const auto bet = std::exchange(SlipOf(table, player.userId).running, std::nullopt);
      if (!bet) continue;
      const Chips payout = Payout(hand.stakes.game, *bet, player.hole);
      Visitor& visitor = *table.roster.Find(player.userId);
      visitor.chips += payout;
      visitor.sideBetStakes += bet->stake;
      visitor.sideBetResult += payout - bet->stake;
      results[player.userId].push_front({*bet, payout - bet->stake});
      Tell(visitor, payout > 0 ? fmt::format("猜中了，获得{}", payout) : "很遗憾，没有猜中");
      if (!visitor.IsSeated()) continue;
      visitor.Send({"<PlayerGuess>",
                    {{"deskId", to_string(visitor.seat)}, {"coin", to_string(visitor.chips)}}});
    }
  }

  static void Tell(const Visitor& visitor, const std::string& message) {
    visitor.Send({"<getGuessInfo>", {{"message", message}}});
  }

  void ListResults(Request& request) {
    const Page page = request.PageAt(0);
    const std::deque<Result>& own = results[request.Sender().id];
    const auto toRow = [](const Result& result) {
      return Json{{"title", poker::GuessName(result.bet.guess)},
                  {"betCoin", to_string(result.bet.stake)},
                  {"winCoin", fmt::format("{:+}", result.net)}};
    };
    request.Reply(
        {{"allPage", to_string(page.Count(own.size()))}, {"recordList", page.Rows(own, toRow)}});
  }

  std::map<std::pair<std::string, std::string>, Slip> slips;  // By room and user.
  std::map<std::string, std::deque<Result>> results;          // By user, the newest first.
};

const RegisterTopic<SideBets> registration;

}  // namespace
}  // namespace practice
