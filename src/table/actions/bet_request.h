#pragma once

#include <string_view>

#include "core/net/net_mngr.h"

namespace quorvel {

// The values are those on the wire.
enum class BetKind { Raise, Call, AllIn };

inline void SendBet(BetKind kind, std::string_view amount) {
  NetMngr::Send("g/VMJiaZhuGengzhu", {static_cast<int>(kind), amount});
}

}  // namespace quorvel
