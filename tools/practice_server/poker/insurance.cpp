#include "practice_server/poker/insurance.h"

#include <algorithm>
#include <set>

#include "practice_server/poker/pots.h"
#include "practice_server/poker/ranking.h"

namespace practice::poker {
namespace {

constexpr int kPercentOfFairOdds = 90;

// The strength of each live hand on `board`, by seat.
std::map<int, int> Strengths(const HandRecord& record, const Cards& board) {
  std::map<int, int> strengths;
  for (const HandPlayer& player : record.players) {
    if (player.folded) continue;
    strengths[player.seat] = BestHand(record.stakes.game, player.hole, board).strength;
  }
  return strengths;
}

// Folded cards count as unseen: leaving them out would give them away.
Cards UnseenCards(const HandRecord& record) {
  Cards unseen = FullDeck(record.stakes.game);
  std::erase_if(unseen, [&](Card card) {
    return Holds(record.board, card) ||
           std::ranges::any_of(record.players, [&](const auto& player) {
             return !player.folded && Holds(player.hole, card);
           });
  });
  return unseen;
}

void FindOuts(const HandRecord& record, InsuranceOffer& offer) {
  for (Card card : UnseenCards(record)) {
    Cards board = record.board;
    board.push_back(card);
    const std::map<int, int> strengths = Strengths(record, board);
    const int leader = strengths.at(offer.seat);
    int bestRival = 0;
    for (auto& [seat, outs] : offer.outsByTrailingSeat) {
      bestRival = std::max(bestRival, strengths.at(seat));
      if (strengths.at(seat) >= leader) ++outs;
    }
    if (bestRival > leader) offer.overtakeOuts.push_back(card);
    if (bestRival == leader) offer.tieOuts.push_back(card);
  }
}

}  // namespace

Cards InsuranceOffer::AllOuts() const {
  Cards outs = overtakeOuts;
  outs.insert(outs.end(), tieOuts.begin(), tieOuts.end());
  return outs;
}

bool IsInsuranceMoment(const Hand& hand) {
  return hand.Record().stakes.insurance && hand.IsRunout() &&
         hand.CurrentPhase() == Hand::Phase::kAwaitingStreet &&
         hand.CurrentStreet() != Street::kPreflop;
}

InsuranceOffer AssessInsurance(const Hand& hand) {
  using Verdict = InsuranceOffer::Verdict;
  const HandRecord& record = hand.Record();
  const std::map<int, int> strengths = Strengths(record, record.board);
  const auto [leader, best] =
      *std::ranges::max_element(strengths, {}, [](const auto& entry) { return entry.second; });

  InsuranceOffer offer{.game = record.stakes.game, .street = hand.CurrentStreet(), .seat = leader};
  for (const auto& [seat, strength] : strengths) {
    if (seat == leader) continue;
    if (strength == best) return {.verdict = Verdict::kSharedLead};
    offer.outsByTrailingSeat[seat] = 0;
  }
  offer.invested = record.PlayerAt(leader).invested;
  for (const Pot& pot : BuildPots(record.players)) {
    if (std::ranges::count(pot.seats, leader) > 0) offer.pot += pot.amount;
  }
  FindOuts(record, offer);

  const int outs = static_cast<int>(offer.AllOuts().size());
  if (QuoteInsurance(offer, outs).maxPremium == 0) offer.verdict = Verdict::kUninsurable;
  if (outs == 0) offer.verdict = Verdict::kNoOuts;
  return offer;
}

int OddsTenths(Game game, int outs) {
  if (outs < 1 || outs > kMostInsurableOuts) return 0;
  // One table serves every all-in, so it assumes two players waiting for the river.
  const int unseen = static_cast<int>(FullDeck(game).size() - 2 * HoleCardCount(game) - 4);
  return (unseen - outs) * kPercentOfFairOdds / (10 * outs);
}

std::string OddsText(int tenths) {
  const std::string whole = std::to_string(tenths / 10);
  return tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10);
}

InsuranceQuote QuoteInsurance(const InsuranceOffer& offer, int outs) {
  const int odds = OddsTenths(offer.game, outs);
  if (odds == 0) return {};
  const Chips most = std::min(offer.pot * 10 / odds, offer.pot / 2);
  const auto allowed = [&](Chips premium) {
    return premium >= 1 && premium <= most ? std::optional(premium) : std::nullopt;
  };
  return {.oddsTenths = odds,
          .maxPremium = most,
          .breakEven = allowed((offer.invested * 10 + odds - 1) / odds),
          .equalProfit = allowed(offer.pot * 10 / (odds + 10))};
}

std::optional<InsuranceRecord> WritePolicy(const InsuranceOffer& offer, Cards outs, Chips premium) {
  const Cards offered = offer.AllOuts();
  const InsuranceQuote quote = QuoteInsurance(offer, static_cast<int>(outs.size()));
  if (premium < 1 || premium > quote.maxPremium) return std::nullopt;
  if (std::set(outs.begin(), outs.end()).size() != outs.size()) return std::nullopt;
  if (!std::ranges::all_of(outs, [&](Card card) { return Holds(offered, card); })) {
    return std::nullopt;
  }
  InsuranceRecord policy{.street = offer.street,
                         .seat = offer.seat,
                         .pot = offer.pot,
                         .outs = offered,
                         .boughtOuts = std::move(outs),
                         .oddsTenths = quote.oddsTenths,
                         .premium = premium,
                         .payout = premium * quote.oddsTenths / 10};
  for (const auto& [seat, count] : offer.outsByTrailingSeat) policy.trailingSeats.push_back(seat);
  return policy;
}

}  // namespace practice::poker
