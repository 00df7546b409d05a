#include "practice_server/table/table.h"

namespace practice {
namespace {

using std::to_string;
using State = BuyInRequest::State;

constexpr Duration kKeepSeatTime = 180s;
constexpr Duration kOfflineTime = 180s;
constexpr Duration kTopUpTime = 60s;
constexpr Duration kApprovalTime = 60s;
constexpr Duration kBotApprovalTime = 3s;
// What the hall promises for an entertainment room.
constexpr Chips kFreeChips = 1500;

std::string SeatText(int seat) { return seat == kNoSeat ? "" : to_string(seat); }

TablePush KeepSeatMark(const Visitor& visitor) {
  return {"<VMDesktopPlayerWaitWhileNotify>",
          {{"netid", to_string(visitor.seat)},
           {"keepTime", SecondsText(visitor.seatTimer.Remaining())}}};
}

TablePush ApprovalMark(int seat, bool waiting) {
  return {"<VMDesktopPlayerCheck>", {{"netID", SeatText(seat)}, {"type", Flag(!waiting)}}};
}

}  // namespace

void Table::Enter(Visitor& visitor) {
  visitor.present = true;
  visitor.watching = false;
  visitor.hasSeenTable = false;
  roster.Broadcast({"<VMDesktopPlayerEnterNotify>", {{"id", visitor.user.id}}});
}

void Table::Disconnect(Visitor& visitor) {
  visitor.watching = false;
  visitor.offlineTimer.Start(kOfflineTime, [this, &visitor] { Leave(visitor); });
}

void Table::Leave(Visitor& visitor) {
  visitor.present = false;
  visitor.watching = false;
  visitor.offlineTimer.Stop();
  if (visitor.application) {
    world.Get<BuyInRequests>().Resolve(std::string(visitor.application->requestId),
                                       State::kExpired);
  }
  StandUp(visitor);
  CashOut(visitor);
}

void Table::SendSnapshot(const Visitor& visitor) {
  if (!visitor.watching) return;
  Json entries = Json::array();
  for (const Visitor* seated : roster.Seated()) {
    Json& entry = entries.emplace_back(SeatEntry(*seated));
    const bool playing = hand && hand->HoldsCards(*seated);
    entry["isInGame"] = Flag(playing);
    entry["betMoney"] = to_string(playing ? hand->Rules().StreetBet(seated->seat) : 0);
  }
  visitor.Send(pushes::Snapshot(visitor.seat, std::move(entries)));
  for (const Visitor* seated : roster.Seated()) {
    if (seated->trustee) visitor.Send(TrusteeMark(*seated));
    if (seated->keepsSeat) visitor.Send(KeepSeatMark(*seated));
  }
}

void Table::RefreshSeat(const Visitor& visitor) {
  roster.Broadcast(SeatUpdate(visitor));
  if (hand) roster.Broadcast(pushes::Button(hand->Rules().Record().buttonSeat));
}

bool Table::IsSeatOpen(int seat) {
  return std::ranges::none_of(roster.All(), [&](const Visitor& visitor) {
    return visitor.seat == seat || (visitor.application && visitor.application->seat == seat);
  });
}

// Only the visitor gets a snapshot: it would wipe the hand's marks off the other screens.
void Table::Seat(Visitor& visitor, int seat) {
  visitor.seat = seat;
  room.seated = static_cast<int>(roster.Seated().size());
  roster.Broadcast(SeatUpdate(visitor), &visitor);
  SendSnapshot(visitor);
  if (hand) {
    hand->ShowMarksTo(visitor);
    visitor.Toast("入座成功，下一手为您发牌");
  }
  Wake();
}

void Table::Vacate(Visitor& visitor) {
  const char* route =
      visitor.present ? "<VMDesktopPlayerObNotify>" : "<VMDesktopPlayerLeaveNotify>";
  // The panel of a kept seat or of trustee mode would outlast the seat.
  if (visitor.IsAbsent()) {
    visitor.trustee = false;
    visitor.Send(TrusteeMark(visitor));
  }
  roster.Broadcast({route, {{"netID", to_string(visitor.seat)}}}, &visitor);
  visitor.seat = kNoSeat;
  visitor.dealtIn = visitor.keepsSeat = visitor.standsAfterHand = false;
  visitor.missedTurns = 0;
  visitor.chips += std::exchange(visitor.arrivingChips, 0);
  visitor.seatTimer.Stop();
  room.seated = static_cast<int>(roster.Seated().size());
  SendSnapshot(visitor);
  if (hand) hand->ShowMarksTo(visitor);
}

void Table::StandUp(Visitor& visitor) {
  if (!visitor.IsSeated()) return;
  if (hand && hand->CanForfeit(visitor)) hand->Forfeit(visitor);
  if (visitor.dealtIn && !hand->Rules().Record().PlayerAt(visitor.seat).folded) {
    visitor.standsAfterHand = true;
  } else {
    Vacate(visitor);
  }
}

void Table::Unseat(Visitor& visitor, const std::string& reason) {
  StandUp(visitor);
  if (visitor.IsSeated()) return visitor.Toast(reason);
  // This push empties every seat on the visitor's screen.
  visitor.Send({"<BeOutOfDesk>", {{"message", reason}}});
  SendSnapshot(visitor);
  if (hand) hand->ShowMarksTo(visitor);
}

void Table::SitDown(Request& request, Visitor& visitor) {
  const int seat = request.Int(0, 0, room.rules.seats - 1);
  Chips chips = request.Number(1);
  Require(!visitor.IsSeated(), "您已经在座位上了");
  Require(!visitor.forbidSit, "房主已禁止您坐下");
  Require(!visitor.application, "正在等待房主授权");
  Require(IsSeatOpen(seat), "该座位已经有人了");
  if (IsFree()) {
    chips = visitor.chips > 0 ? 0 : kFreeChips;
  } else if (chips >= 0) {
    RequireBuyIn(visitor, chips);
  } else if (visitor.chips == 0) {
    return request.Reply({{"success", "2"}, {"message", "记分牌不足，请先带入"}});
  }

  if (chips > 0 && NeedsApproval(visitor)) {
    request.Reply({{"message", "已申请带入"}});
    return Apply(visitor, chips, seat);
  }
  if (chips > 0) BuyIn(visitor, chips);
  request.Reply({{"leftMoney", to_string(visitor.user.gold)}});
  Seat(visitor, seat);
}

void Table::TopUp(Request& request, Visitor& visitor) {
  const Chips chips = request.Number(0);
  Require(!IsFree(), "娱乐场不能带入金币");
  Require(!visitor.application, "正在等待房主授权");
  RequireBuyIn(visitor, chips);
  if (NeedsApproval(visitor)) {
    request.Reply({{"message", "已申请带入"}});
    return Apply(visitor, chips, kNoSeat);
  }
  request.Reply({{"message", visitor.dealtIn ? "带入成功，下一手生效" : "带入成功"}});
  BuyIn(visitor, chips);
}

void Table::RequireBuyIn(const Visitor& visitor, Chips chips) const {
  const Chips least = room.rules.minBuyIn * room.rules.BuyInUnit();
  const Chips most = room.rules.maxBuyIn * room.rules.BuyInUnit();
  Require(chips >= least && chips <= most, fmt::format("带入须在{}到{}之间", least, most));
  Require(visitor.user.gold >= chips, "金币不足，请先前往商城购买");
}

bool Table::NeedsApproval(const Visitor& visitor) const {
  return room.rules.authorize && &visitor.user != room.owner;
}

void Table::Apply(Visitor& visitor, Chips chips, int seat) {
  BuyInRequests& requests = world.Get<BuyInRequests>();
  const std::string id = requests
                             .Add({.roomId = room.id,
                                   .roomName = room.name,
                                   .owner = room.owner,
                                   .player = &visitor.user,
                                   .chips = chips,
                                   .madeAt = world.clock.Now()})
                             .id;
  visitor.application = {id, seat};
  visitor.Send({"<isWaitAuthor>",
                {{"keepTime", SecondsText(kApprovalTime)},
                 {"netID", SeatText(seat)},
                 {"message", "已向房主申请带入，请稍候"}}});
  roster.Broadcast(ApprovalMark(seat, true), &visitor);
  room.owner->Push("<ToDealWith>", {{"id", id},
                                    {"playerName", visitor.user.name},
                                    {"roundName", room.name},
                                    {"bringCoin", to_string(chips)}});
  const bool byBot = room.owner->isBot;
  visitor.applicationTimer.Start(byBot ? kBotApprovalTime : kApprovalTime, [&requests, id, byBot] {
    requests.Resolve(id, byBot ? State::kApproved : State::kExpired);
  });
  if (!visitor.keepsSeat) visitor.seatTimer.Stop();
}

void Table::Decide(const BuyInRequest& decided) {
  Visitor* visitor = roster.Find(decided.player->id);
  if (!visitor || !visitor->application || visitor->application->requestId != decided.id) return;
  const int seat = std::exchange(visitor->application, std::nullopt)->seat;
  visitor->applicationTimer.Stop();

  const bool agreed = decided.state == State::kApproved && visitor->user.gold >= decided.chips;
  const char* message = agreed                              ? "房主已同意带入"
                        : decided.state == State::kApproved ? "金币不足，带入失败"
                        : decided.state == State::kRefused  ? "房主拒绝了您的带入申请"
                                                            : "带入申请已超时";
  visitor->Send({"<isRootAgree>",
                 {{"agree", Flag(agreed)}, {"netID", SeatText(seat)}, {"message", message}}});
  roster.Broadcast(ApprovalMark(seat, false), visitor);
  if (!agreed) {
    if (IsBroke(*visitor)) AwaitChips(*visitor);
    return;
  }
  BuyIn(*visitor, decided.chips);
  if (seat != kNoSeat && !visitor->forbidSit) Seat(*visitor, seat);
}

// Bots and entertainment rooms play with chips that no wallet pays for.
void Table::BuyIn(Visitor& visitor, Chips chips) {
  if (!IsFree() && !visitor.user.isBot) {
    visitor.user.gold -= chips;
    visitor.user.PushBalances();
  }
  visitor.boughtIn += chips;
  AddChips(visitor, chips);
}

void Table::CashOut(Visitor& visitor) {
  if (visitor.IsSeated() || visitor.chips == 0 || IsFree()) return;
  const Chips chips = std::exchange(visitor.chips, 0);
  if (visitor.user.isBot) return;
  visitor.user.gold += chips;
  visitor.user.PushBalances();
}

void Table::AddChips(Visitor& visitor, Chips chips) {
  (visitor.dealtIn ? visitor.arrivingChips : visitor.chips) += chips;
  if (!visitor.IsSeated() || visitor.dealtIn) return;
  if (!visitor.keepsSeat) visitor.seatTimer.Stop();
  RefreshSeat(visitor);
  Wake();
}

bool Table::IsBroke(const Visitor& visitor) const {
  return visitor.IsSeated() && !visitor.dealtIn && visitor.chips == 0;
}

void Table::AwaitChips(Visitor& visitor) {
  if (visitor.keepsSeat || visitor.application) return;
  visitor.Send({"<NeedToAddmoney>"});
  visitor.seatTimer.Start(kTopUpTime,
                          [this, &visitor] { Unseat(visitor, "记分牌不足，已为您站起"); });
}

void Table::KeepSeat(Request& request, Visitor& visitor) {
  Require(visitor.IsSeated(), "您还没有坐下");
  Require(!visitor.keepsSeat, "您已在留座中");
  request.Reply({{"message", fmt::format("已为您留座{}秒", SecondsText(kKeepSeatTime))}});
  if (visitor.trustee) SetTrustee(visitor, false);
  visitor.keepsSeat = true;
  visitor.seatTimer.Start(kKeepSeatTime,
                          [this, &visitor] { Unseat(visitor, "留座超时，已为您站起"); });
  if (hand) hand->PlayFor(visitor);
  roster.Broadcast(KeepSeatMark(visitor));
}

void Table::Return(Visitor& visitor) {
  if (!std::exchange(visitor.keepsSeat, false)) return;
  visitor.seatTimer.Stop();
  roster.Broadcast({"<VMDesktopPlayerReturnNotify>", {{"netID", to_string(visitor.seat)}}});
  // The client puts back the count of when they left, which a hand may have changed since.
  if (!visitor.dealtIn) RefreshSeat(visitor);
  if (IsBroke(visitor)) AwaitChips(visitor);
  Wake();
}

void Table::SetTrustee(Visitor& visitor, bool on) {
  visitor.trustee = on;
  visitor.missedTurns = 0;
  roster.Broadcast(TrusteeMark(visitor));
  if (on && hand) hand->PlayFor(visitor);
}

}  // namespace practice
