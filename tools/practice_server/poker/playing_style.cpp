#include "practice_server/poker/playing_style.h"

#include <algorithm>

namespace practice::poker {
namespace {

void CountPreflop(const HandRecord& hand, const HandPlayer& player, PlayingStyle& style) {
  bool entered = false;
  bool raised = false;
  int raises = 0;
  for (const HandAction& action : hand.actions) {
    if (action.street != Street::kPreflop || IsForced(action.kind)) continue;
    if (action.seat == player.seat) {
      entered = entered || action.paid > 0;
      raised = raised || action.raises;
      if (raises == 1) style.reraisesPreflop.Count(action.raises);
    }
    raises += action.raises;
  }
  style.entersPot.Count(entered);
  style.raisesPreflop.Count(raised);
  if (!entered) return;
  style.winsAfterEntering.Count(player.won > player.invested);
  style.reachesShowdown.Count(hand.showdown && !player.folded);
}

// The last raiser before the flop has the chance when nobody bets the flop ahead of them.
void CountContinuation(const HandRecord& hand, const HandPlayer& player, PlayingStyle& style) {
  bool leads = false;
  for (const HandAction& action : hand.actions) {
    if (leads && action.seat == player.seat && action.street == Street::kFlop) {
      return style.continuationBets.Count(action.raises);
    }
    if (action.raises) leads = action.seat == player.seat;
  }
}

}  // namespace

PlayingStyle StyleOf(std::string_view userId, const std::vector<const HandRecord*>& hands) {
  PlayingStyle style;
  int raises = 0;
  int calls = 0;
  for (const HandRecord* hand : hands) {
    const HandPlayer& player = *hand->FindUser(userId);
    CountPreflop(*hand, player, style);
    CountContinuation(*hand, player, style);
    for (const HandAction& action : hand->actions) {
      if (action.seat != player.seat || IsForced(action.kind) || action.paid == 0) continue;
      ++(action.raises ? raises : calls);
    }
  }
  style.aggression = static_cast<double>(raises) / std::max(calls, 1);
  return style;
}

}  // namespace practice::poker
