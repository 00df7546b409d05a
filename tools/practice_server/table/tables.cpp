/*
 * Keeps one table per room, created on demand, and moves users between them as requests and world
 * events arrive. Enter picks a table by room id, while the other routes search for the one where
 * the sender is present. That search takes the first match, so Enter takes a user out of the
 * former table before adding them to the next.
 */
#include "practice_server/table/tables.h"

namespace practice {
namespace {

const RegisterTopic<Tables> registration;

}  // namespace

LiveHand& TablePlace::Hand() const {
  Require(table.CurrentHand(), "本手已结束");
  return *table.CurrentHand();
}

Tables::Tables(World& world) : Topic(world) {
  On("g/VMDesktopPlayerEnterRequest", &Tables::Enter);
  On("g/vmSendtoal", &Tables::SendState);
  On("g/VMDesktopPlayerLeaveRequest", &Tables::Leave);
  world.signedIn.Listen([this](User& user) { CallBack(user); });
  world.signedOut.Listen([this](User& user) {
    if (const auto place = Find(user)) place->table.Disconnect(place->visitor);
  });
  // Rooms that never got a table have nothing to close. Close runs before erase because erasing
  // destroys the Table.
  world.rooms.closing.Listen([this](Room& room) {
    const auto found = tables.find(room.id);
    if (found == tables.end()) return;
    found->second->Close();
    tables.erase(found);
  });
  world.Get<BuyInRequests>().changed.Listen([this](const BuyInRequest& request) {
    const auto found = tables.find(request.roomId);
    if (found != tables.end()) found->second->Decide(request);
  });
}

Table& Tables::Of(std::string_view roomId) {
  Room& room = world.rooms.Get(roomId);
  std::unique_ptr<Table>& table = tables[room.id];
  if (!table) table = std::make_unique<Table>(world, room);
  return *table;
}

std::optional<TablePlace> Tables::Find(const User& user) {
  for (auto& [id, table] : tables) {
    Visitor* visitor = table->roster.Find(user.id);
    // A roster entry alone is not enough: the visitor must also be marked present.
    if (visitor && visitor->present) return TablePlace{*table, *visitor};
  }
  return std::nullopt;
}

TablePlace Tables::PlaceOf(const Request& request) {
  const std::optional<TablePlace> place = Find(request.Sender());
  Require(place.has_value(), "您已不在牌局中");
  return *place;
}

void Tables::Enter(Request& request) {
  Table& table = Of(Trim(request.Text(0)));
  Visitor& visitor = table.roster.Of(request.Sender());
  // Checked before the former table is touched, so a refused user keeps their place there.
  Require(!visitor.forbidEntry, "房主已禁止您进入该牌局");
  const auto former = Find(request.Sender());
  // Going from room A to B leaves A first; entering A again while present there skips the leave.
  if (former && &former->table != &table) former->table.Leave(former->visitor);
  table.Enter(visitor);
  request.Reply({{"roomId", table.room.id}});
}

void Tables::SendState(Request& request) {
  const auto [table, visitor] = PlaceOf(request);
  table.Watch(visitor);
  request.Reply();
}

// Never refused, so that a screen whose table is gone can still be left.
void Tables::Leave(Request& request) {
  if (const auto place = Find(request.Sender())) place->table.Leave(place->visitor);
  request.Reply();
}

void Tables::CallBack(User& user) {
  const auto place = Find(user);
  // Users who are present without a seat get no push.
  if (place && place->visitor.IsSeated()) user.Push("<inRoom>", {{"roomID", place->table.room.id}});
}

}  // namespace practice
