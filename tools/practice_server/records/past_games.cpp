#include "practice_server/poker/ranking.h"
#include "practice_server/records/figures.h"
#include "practice_server/records/history.h"

namespace practice {
namespace {

constexpr size_t kRecentGames = 100;

// A hand's claim to a highlight; 0 or less for none.
using Merit = int64_t (*)(const OwnHand&);

// Pairs above all other cards, and then by rank.
int64_t FoldedCardsMerit(const OwnHand& hand) {
  if (!hand.player->folded) return 0;
  std::vector<int> ranks;
  for (const poker::Card card : hand.player->hole) ranks.push_back(poker::RankOf(card));
  std::ranges::sort(ranks, std::greater());
  const auto pair = std::ranges::adjacent_find(ranks);
  return pair == ranks.end() ? ranks[0] + ranks[1] : 100 + *pair;
}

int64_t BeatenHandMerit(const OwnHand& hand) {
  if (!hand.record->showdown || hand.player->folded || hand.player->won > 0) return 0;
  return BestHand(hand.record->stakes.game, hand.player->hole, hand.record->board).strength;
}

// In the order of the types "1" to "4".
constexpr std::array<Merit, 4> kHighlightMerits{
    [](const OwnHand& hand) { return hand.player->Net(); },
    [](const OwnHand& hand) { return -hand.player->Net(); },
    FoldedCardsMerit,
    BeatenHandMerit,
};

// By type. A type that no hand earns is absent.
std::map<std::string, OwnHand> Highlights(const std::vector<OwnHand>& hands) {
  std::map<std::string, OwnHand> highlights;
  for (size_t i = 0; i < kHighlightMerits.size(); ++i) {
    const auto best = std::ranges::max_element(hands, {}, kHighlightMerits[i]);
    if (best != hands.end() && kHighlightMerits[i](*best) > 0) {
      highlights[std::to_string(i + 1)] = *best;
    }
  }
  return highlights;
}

Json StandingRow(const Standing& standing) {
  return {{"playerUrl", standing.head},
          {"playerName", standing.name},
          {"playerBuy", std::to_string(standing.bought)},
          {"playerShouShu", std::to_string(standing.hands)},
          {"playerScore", std::to_string(standing.score)},
          {"playerSheng", std::to_string(standing.bought + standing.score)}};
}

// The biggest winner, the biggest loser and who bought the most.
Json Titles(std::vector<Standing> standings) {
  if (standings.empty()) standings.push_back({.name = "暂无"});
  const Standing& richest = *std::ranges::max_element(standings, {}, &Standing::bought);
  return {{"mvpUrl", standings.front().head}, {"mvpname", standings.front().name},
          {"fishUrl", standings.back().head}, {"fishname", standings.back().name},
          {"richUrl", richest.head},          {"richname", richest.name}};
}

Json HandRow(const poker::HandRecord& record, const User& viewer,
             const std::map<std::string, OwnHand>& highlights) {
  const std::optional<OwnHand> own = OwnHandIn(record, viewer);
  const poker::Cards backs(HoleCardCount(record.stakes.game), poker::kHiddenCard);
  const auto highlight =
      std::ranges::find(highlights, &record, [](const auto& entry) { return entry.second.record; });
  return {{"id", std::to_string(record.id)},
          {"shouIndex", std::to_string(record.number)},
          {"paiXing", poker::CardsText(own ? own->player->hole : backs)},
          {"sign", highlight == highlights.end() ? "0" : highlight->first},
          {"chouma", BlindsText(record.stakes)},
          {"time", DateText(record.endedAt)},
          {"score", std::to_string(own ? own->player->Net() : 0)}};
}

// The list of a user's games, and one game's results, figures and hands.
class PastGames : public Topic {
 public:
  explicit PastGames(World& world) : Topic(world), history(world.Get<History>()) {
    On("g/QDGetGameRecordTotal", &PastGames::List);
    On("g/QDGetGameRecordDetail", &PastGames::Describe);
    On("g/QDGetGameData", &PastGames::TellFigures);
    On("g/QDGamePai", &PastGames::ListHands);
  }

 private:
  // The period is a number of days, except that "1" means the most recent games.
  void List(Request& request) {
    const User& user = request.Sender();
    const int period = request.Int(0, 1, 30);
    const Page page = request.PageAt(1);
    auto games = history.GamesOf(user, period == 1 ? 0 : world.clock.Ago(24h * period));
    if (period == 1 && games.size() > kRecentGames) games.resize(kRecentGames);
    const Figures figures(user, games);
    const auto toRow = [&](const GameRecord& game) { return game.LogRow(user); };
    request.Reply({{"gameCount", std::to_string(figures.games)},
                   {"profit", std::to_string(figures.score)},
                   {"shoushu", std::to_string(figures.hands)},
                   {"GameRecordLog", page.Rows(games, toRow)},
                   {"allPage", page.Count(games.size())}});
  }

  void Describe(Request& request) {
    const GameRecord game = history.Get(request.Text(0));
    const Standing own = game.StandingOf(request.Sender());
    const std::vector<Standing> standings = game.Standings();
    poker::Chips biggestPot = 0;
    for (const auto* hand : game.hands) biggestPot = std::max(biggestPot, hand->TotalPot());
    Json rows = Json::array();
    for (const Standing& standing : standings) rows.push_back(StandingRow(standing));

    Json values = Titles(standings);
    values.update({{"createrName", game.room.owner->name},
                   {"produceTime", DateText(game.room.openedAt)},
                   {"deskName", game.room.name},
                   {"mang", BlindsText(StakesOf(game.room.rules))},
                   {"shoushu", std::to_string(own.hands)},
                   {"diChi", std::to_string(biggestPot)},
                   {"buy", std::to_string(own.bought)},
                   {"insurance", std::to_string(own.insurance)},
                   {"GameRecordDetailLog", rows}});
    request.Reply(values);
  }

  void TellFigures(Request& request) {
    const GameRecord game = history.Get(request.Text(0));
    const Figures figures(request.Sender(), {game});
    Json rows = Json::array();
    for (const auto& [type, hand] : Highlights(game.HandsOf(request.Sender()))) {
      rows.push_back({{"type", type},
                      {"id", std::to_string(hand.record->id)},
                      {"score", std::to_string(hand.player->Net())},
                      {"pai", poker::CardsText(hand.player->hole)}});
    }
    request.Reply({{"ruChi", figures.EntryRate()},
                   {"ruChiVictory", figures.EntryWinRate()},
                   {"fanPai", RateText(figures.flops, figures.hands)},
                   {"tuiPai", figures.ShowdownRate()},
                   {"jiJin", figures.Aggression()},
                   {"shouShu", std::to_string(figures.hands)},
                   {"list", rows}});
  }

  // A player gets the hands that they were dealt; an onlooker gets all, face down.
  void ListHands(Request& request) {
    const User& user = request.Sender();
    GameRecord game = history.Get(request.Text(0));
    const Page page = request.PageAt(1);
    const std::vector<OwnHand> own = game.HandsOf(user);
    if (!own.empty())
      std::erase_if(game.hands, [&](auto* hand) { return !OwnHandIn(*hand, user); });
    const auto highlights = Highlights(own);
    const auto toRow = [&](const auto* hand) { return HandRow(*hand, user, highlights); };
    request.Reply({{"shoushu", std::to_string(game.hands.size())},
                   {"GamePaiData", page.Rows(game.hands, toRow)},
                   {"allPage", page.Count(game.hands.size())}});
  }

  History& history;
};

const RegisterTopic<PastGames> registration;

}  // namespace
}  // namespace practice
