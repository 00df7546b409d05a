#include "practice_server/records/figures.h"

namespace practice {

std::string RateText(int part, int whole) {
  return fmt::format("{:.2f}", whole == 0 ? 0.0 : static_cast<double>(part) / whole);
}

Figures::Figures(const User& user, const std::vector<GameRecord>& records) {
  for (const GameRecord& game : records) {
    const std::vector<OwnHand> own = game.HandsOf(user);
    if (own.empty()) continue;
    const Standing standing = game.StandingOf(user);
    ++games;
    bought += standing.bought;
    score += standing.score;
    bestGame = std::max(bestGame, standing.score);
    for (const OwnHand& hand : own) {
      Count(hand);
      CountRaising(hand);
    }
  }
}

std::string Figures::Aggression() const {
  return fmt::format("{:.1f}", static_cast<double>(raises) / std::max(calls, 1));
}

void Figures::Count(const OwnHand& hand) {
  bool paid = false;
  for (const poker::HandAction& move : hand.Moves()) {
    if (move.paid == 0) continue;
    paid = true;
    ++(move.raises ? raises : calls);
  }
  ++hands;
  entered += paid;
  enteredAndWon += paid && hand.Won();
  flops += !hand.SeenBoard().empty();
  showdowns += hand.record->showdown && !hand.player->folded;
  bestHand = std::max(bestHand, hand.player->Net());
}

void Figures::CountRaising(const OwnHand& hand) {
  std::vector<int> raisers;  // Before the flop, in order.
  for (const poker::HandAction& action : hand.record->actions) {
    if (action.raises && action.street == poker::Street::kPreflop) raisers.push_back(action.seat);
  }
  const int seat = hand.player->seat;
  if (std::ranges::count(raisers, seat) == 0) return;
  ++preflopRaises;
  reraises += std::count(raisers.begin() + 1, raisers.end(), seat) > 0;

  const std::vector<poker::HandAction> moves = hand.Moves();
  const auto onFlop = std::ranges::find(moves, poker::Street::kFlop, &poker::HandAction::street);
  if (raisers.back() != seat || onFlop == moves.end()) return;
  ++flopsAsRaiser;
  continuationBets += onFlop->raises;
}

}  // namespace practice
