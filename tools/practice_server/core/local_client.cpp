/*
 * Plays a client inside the process: Call passes a request to the world as JSON text, and whatever
 * the world sends back is appended to the inbox by Deliver. The other methods read that inbox
 * without emptying it.
 */
#include "practice_server/core/local_client.h"

namespace practice {

LocalClient::LocalClient(World& world, std::string_view accountOrId) : world(world) {
  User* byAccount = world.users.FindByAccount(accountOrId);
  // An account match wins; only without one is the text taken as an id.
  world.SignIn(*this, byAccount ? *byAccount : world.users.Get(accountOrId));
}

Json LocalClient::Call(const std::string& route, std::vector<Json> arguments) {
  // Marks where new messages start, so an older reply on the same route is not returned. Pushes on
  // other routes are skipped.
  const size_t first = inbox.size();
  world.Receive(*this, Json{{"m", route}, {"a", std::move(arguments)}}.dump());
  for (size_t i = first; i < inbox.size(); ++i) {
    if (inbox[i].route == route) return inbox[i].values;
  }
  return nullptr;
}

Json LocalClient::Last(std::string_view route) const {
  const auto found = std::ranges::find(inbox.rbegin(), inbox.rend(), route, &Message::route);
  return found == inbox.rend() ? Json() : found->values;
}

std::vector<Json> LocalClient::All(std::string_view route) const {
  std::vector<Json> all;
  for (const Message& message : inbox) {
    if (message.route == route) all.push_back(message.values);
  }
  return all;
}

std::vector<std::string> LocalClient::Routes() const {
  std::vector<std::string> routes;
  routes.reserve(inbox.size());
  for (const Message& message : inbox) routes.push_back(message.route);
  return routes;
}

void LocalClient::Deliver(const Json& envelope) {
  inbox.push_back({envelope.at("m"), envelope.at("a")});
}

}  // namespace practice
