#include "practice_server/table/roster.h"

#include <algorithm>

namespace practice {

Visitor& Roster::Of(User& user) {
  Visitor* known = Find(user.id);
  return known ? *known : visitors.emplace_back(user, clock);
}

Visitor* Roster::Find(std::string_view userId) {
  for (Visitor& visitor : visitors) {
    if (visitor.user.id == userId) return &visitor;
  }
  return nullptr;
}

Visitor* Roster::At(int seat) {
  const auto found = std::ranges::find(visitors, seat, &Visitor::seat);
  return seat == kNoSeat || found == visitors.end() ? nullptr : &*found;
}

std::vector<Visitor*> Roster::Seated() {
  std::vector<Visitor*> seated;
  for (Visitor& visitor : visitors) {
    if (visitor.IsSeated()) seated.push_back(&visitor);
  }
  std::ranges::sort(seated, {}, &Visitor::seat);
  return seated;
}

bool Roster::IsWatched() const { return std::ranges::any_of(visitors, &Visitor::watching); }

void Roster::Broadcast(const TablePush& push, const Visitor* except) const {
  for (const Visitor& visitor : visitors) {
    if (&visitor != except) visitor.Send(push);
  }
}

Json SeatEntry(const Visitor& visitor) {
  const User& user = visitor.user;
  return pushes::SeatEntry(visitor.seat, user.id, user.name, user.head, visitor.chips);
}

TablePush SeatUpdate(const Visitor& visitor) {
  return {"<VMDesktopPlayerInfoToOthers>", SeatEntry(visitor)};
}

}  // namespace practice
