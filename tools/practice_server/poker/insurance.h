#pragma once

#include <map>
#include <optional>
#include <string>

#include "practice_server/poker/hand.h"

namespace practice::poker {

constexpr int kMostInsurableOuts = 20;

// What the next card can do to the player who leads an all-in.
struct InsuranceOffer {
  enum class Verdict { kOffered, kSharedLead, kNoOuts, kUninsurable };

  Verdict verdict = Verdict::kOffered;
  Game game = Game::kHoldem;
  Street street = Street::kFlop;
  int seat = 0;
  Chips pot = 0;  // The pots that the leader can win.
  Chips invested = 0;
  Cards overtakeOuts;
  Cards tieOuts;
  std::map<int, int> outsByTrailingSeat;

  Cards AllOuts() const;
};

struct InsuranceQuote {
  int oddsTenths = 0;
  Chips maxPremium = 0;
  std::optional<Chips> breakEven;    // The premium whose payout returns the investment.
  std::optional<Chips> equalProfit;  // The premium with which every card pays the same.
};

// True when the table has insurance and an all-in waits for the turn or the river.
bool IsInsuranceMoment(const Hand& hand);
InsuranceOffer AssessInsurance(const Hand& hand);

// 0 for a number of outs that cannot be insured.
int OddsTenths(Game game, int outs);
// "3.5", "12".
std::string OddsText(int tenths);
InsuranceQuote QuoteInsurance(const InsuranceOffer& offer, int outs);
// None unless the cards are distinct outs of the offer and the premium is within the quote.
std::optional<InsuranceRecord> WritePolicy(const InsuranceOffer& offer, Cards outs, Chips premium);

}  // namespace practice::poker
