#include "practice_server/poker/bot.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "practice_server/poker/ranking.h"

namespace practice::poker {
namespace {

// Confidence runs from 0 (hopeless) to about 1 (unbeatable).
double PreflopConfidence(Game game, const Cards& hole) {
  double best = 0;
  for (size_t i = 0; i < hole.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      const int high = std::max(RankOf(hole[i]), RankOf(hole[j]));
      const int low = std::min(RankOf(hole[i]), RankOf(hole[j]));
      double value = (high + low) / 44.0;
      if (high == low) value += 0.3;
      if (high == low + 1) value += 0.04;
      if (SuitOf(hole[i]) == SuitOf(hole[j])) value += 0.06;
      best = std::max(best, value);
    }
  }
  // Good starting cards are commoner with four of them, or without the low ranks.
  return game == Game::kHoldem ? best : best - 0.1;
}

double PostflopConfidence(Game game, const Cards& hole, const Cards& board) {
  constexpr std::array kByCategory = {0.15, 0.45, 0.65, 0.78, 0.85, 0.9, 0.95, 1.0, 1.0, 1.0};
  const MadeHand made = BestHand(game, hole, board);
  double value = kByCategory[static_cast<size_t>(made.category)];
  if (made.category <= Category::kTrips) {
    // The first card belongs to the largest group, which may lie on the board for all to use.
    const int rank = RankOf(made.cards.front());
    const bool own = std::ranges::count(hole, rank, RankOf) > 0;
    value += own ? (rank - 8) * 0.02 : -0.15;
  }
  return game == Game::kHoldem ? value : value - 0.1;
}

Move ChooseMove(const Hand& hand, Random& random) {
  const HandRecord& record = hand.Record();
  const TurnOptions options = hand.Options();
  const Cards& hole = record.PlayerAt(hand.TurnSeat()).hole;
  const auto between = [&](double low, double high) {
    return low + (high - low) * random.Between(0, 100) / 100;
  };
  const double confidence =
      between(-0.1, 0.15) + (record.board.empty()
                                 ? PreflopConfidence(record.stakes.game, hole)
                                 : PostflopConfidence(record.stakes.game, hole, record.board));
  const auto raises = std::ranges::count_if(record.actions, [&](const HandAction& action) {
    return action.raises && action.street == hand.CurrentStreet();
  });

  const bool bluff = options.toCall == 0 && random.Chance(0.08);
  if (options.mayRaise && (bluff || confidence > 0.62 + 0.17 * static_cast<double>(raises))) {
    const double size = static_cast<double>(record.TotalPot() + options.toCall) * between(0.4, 0.8);
    const Chips unit = record.stakes.smallBlind;
    const Chips amount = options.toCall + static_cast<Chips>(size) / unit * unit;
    return {Move::kRaise, std::max(amount, options.minRaise)};
  }
  if (options.toCall == 0) return {Move::kCheck};
  const double risk = static_cast<double>(options.toCall) / static_cast<double>(options.stack);
  const double needed = (raises == 0 ? 0.36 : 0.42) + 0.25 * std::min(1.0, 2 * risk);
  return {confidence > needed ? Move::kCall : Move::kFold};
}

}  // namespace

void PlayBotMove(Hand& hand, MoveScript& script, Random& random) {
  std::deque<Move>& scripted = script[hand.TurnSeat()];
  const Move move = scripted.empty() ? ChooseMove(hand, random) : scripted.front();
  if (!scripted.empty()) scripted.pop_front();
  if (!hand.Play(move)) std::ignore = hand.Play({Move::kCall});
}

InsuranceRecord BotPolicy(const InsuranceOffer& offer) {
  const Cards outs = offer.AllOuts();
  const InsuranceQuote quote = QuoteInsurance(offer, static_cast<int>(outs.size()));
  return WritePolicy(offer, outs, quote.breakEven.value_or(quote.maxPremium)).value();
}

HandRecord PlayInstantHand(HandSetup setup, Random& random, MoveScript script) {
  Hand hand(std::move(setup), random);
  while (hand.CurrentPhase() != Hand::Phase::kAwaitingSettlement) {
    if (hand.CurrentPhase() == Hand::Phase::kBetting) {
      PlayBotMove(hand, script, random);
      continue;
    }
    if (IsInsuranceMoment(hand)) {
      const InsuranceOffer offer = AssessInsurance(hand);
      if (offer.verdict == InsuranceOffer::Verdict::kOffered) hand.Insure(BotPolicy(offer));
    }
    hand.DealStreet();
  }
  hand.Settle();
  return hand.Record();
}

}  // namespace practice::poker
