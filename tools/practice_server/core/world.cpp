/*
 * Builds the topics, passes each request to its route's handler and ties links to users. The
 * constructor creates the registered topics, whose constructors add their routes, and then starts
 * them all. Receive unpacks an envelope and Dispatch checks the route and the sign-in before the
 * handler runs. SignIn and SignOut keep the pointers between Link and User matched in both
 * directions.
 */
#include "practice_server/core/world.h"

namespace practice {

std::map<std::string, void (*)(World&)>& RegisteredTopics() {
  // A local static exists from the first call on, so registrations in other source files work
  // whatever order their globals are built in.
  static std::map<std::string, void (*)(World&)> registered;
  return registered;
}

World::World(const WorldOptions& options)
    : clock(options.startTime), random(options.seed), rooms(clock, users), web(options.webOrigin) {
  for (const auto& [name, create] : RegisteredTopics()) create(*this);
  // By index, because a topic that starts may ask for one that is not registered.
  for (size_t i = 0; i < creationOrder.size(); ++i) (*creationOrder[i])->Start();
}

World::~World() {
  // A topic goes before those that it asked for while it was made.
  std::for_each(creationOrder.rbegin(), creationOrder.rend(), [](auto* topic) { topic->reset(); });
}

void World::Adopt(std::unique_ptr<Topic>& place, std::unique_ptr<Topic> topic) {
  place = std::move(topic);
  // Stores the address of the map's slot, which stays put as topics are added. A topic requested
  // inside another's constructor is finished first and so recorded first. Two topics must not
  // request each other there, because both slots would still be empty.
  creationOrder.push_back(&place);
}

void World::On(std::string route, Handler handler, Access access) {
  if (!routes.emplace(route, Route{std::move(handler), access}).second) {
    throw std::logic_error("two handlers for " + route);
  }
}

void World::Receive(Link& link, std::string_view envelope) {
  // With exceptions switched off, bad text gives a value that is not an object, and the envelope
  // is dropped without a reply. A missing "m" reads as null and is dropped too; a missing "a"
  // becomes an empty list.
  Json parsed = Json::parse(envelope, nullptr, false);
  if (!parsed.is_object() || !parsed["m"].is_string()) return;
  Json& arguments = parsed["a"];
  Request request(link, parsed["m"], arguments.is_array() ? std::move(arguments) : Json::array());
  if (!Guarded(request.route, [&] { Dispatch(request); })) request.Refuse("服务器内部错误");
}

void World::Dispatch(Request& request) {
  try {
    const auto route = routes.find(request.route);
    // Must come before the sign-in check, which reads the route found.
    Require(route != routes.end(), "暂不支持该操作");
    Require(request.link.user || route->second.access == Access::kAnyone, "请先登录");
    route->second.handler(request);
  } catch (const Refusal& refusal) {
    request.Refuse(refusal.what());
  }
}

void World::SignIn(Link& link, User& user) {
  if (link.user != &user) {
    SignOut(link);
    if (user.link) {
      // Sent before SignOut, because Push does nothing once the user's link is cleared.
      user.Push("<quitToLogin>", {{"type", "0"}, {"message", "异地登录"}});
      SignOut(*user.link);
    }
    link.user = &user;
    user.link = &link;
  }
  Guarded("登录", [&] { signedIn(user); });
}

void World::SignOut(Link& link) {
  User* user = std::exchange(link.user, nullptr);
  if (!user) return;
  // Both pointers are cleared before the event, so listeners see the user offline. A second call
  // finds no user and returns early.
  user->link = nullptr;
  Guarded("离线", [&] { signedOut(*user); });
}

}  // namespace practice
