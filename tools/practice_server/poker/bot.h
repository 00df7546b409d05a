#pragma once

#include <deque>
#include <map>

#include "practice_server/poker/hand.h"
#include "practice_server/poker/insurance.h"

namespace practice::poker {

// Moves fixed in advance, by seat, in the order they are to be played.
using MoveScript = std::map<int, std::deque<Move>>;

// Plays for the seat whose turn it is: its next scripted move, else by its own cards and the board.
// A scripted move that turns out illegal becomes a call.
void PlayBotMove(Hand& hand, MoveScript& script, Random& random);

// A bot insures every out, for enough to break even where that is allowed.
InsuranceRecord BotPolicy(const InsuranceOffer& offer);

// A whole hand among bots, at once. The caller fills in the room and the times.
HandRecord PlayInstantHand(HandSetup setup, Random& random, MoveScript script = {});

}  // namespace practice::poker
