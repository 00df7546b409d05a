#pragma once

#include <map>
#include <memory>
#include <string>

#include "practice_server/core/world.h"
#include "practice_server/table/table.h"

namespace practice {

// Where a user is.
struct TablePlace {
  // Refuses the request between hands.
  LiveHand& Hand() const;

  Table& table;
  Visitor& visitor;
};

// The tables of the rooms that somebody has entered, and the way into and out of them.
class Tables : public Topic {
 public:
  explicit Tables(World& world);

  // Made on first use, with the room's bots in their seats.
  Table& Of(std::string_view roomId);
  std::optional<TablePlace> Find(const User& user);
  // Refuses the request when its sender is at no table.
  TablePlace PlaceOf(const Request& request);

  Event<Table&, Visitor&> aboutToDeal;               // Their chips may still change.
  Event<Table&, const poker::HandRecord&> handOver;  // Before the snapshot that follows it.

 private:
  void Enter(Request& request);
  void SendState(Request& request);
  void Leave(Request& request);
  void CallBack(User& user);

  std::map<std::string, std::unique_ptr<Table>, std::less<>> tables;
};

// A topic whose routes work on the sender's table.
class TableTopic : public Topic {
 protected:
  explicit TableTopic(World& world) : Topic(world), tables(world.Get<Tables>()) {}

  void OnTable(std::string route, std::function<void(Request&, TablePlace)> handler) {
    world.On(std::move(route),
             [this, handler](Request& request) { handler(request, tables.PlaceOf(request)); });
  }

  Tables& tables;
};

}  // namespace practice
