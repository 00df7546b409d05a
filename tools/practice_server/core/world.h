#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "practice_server/core/clock.h"
#include "practice_server/core/event.h"
#include "practice_server/core/files.h"
#include "practice_server/core/random.h"
#include "practice_server/core/request.h"
#include "practice_server/core/rooms.h"
#include "practice_server/core/text.h"
#include "practice_server/core/users.h"
#include "practice_server/core/web.h"

namespace practice {

class Topic;

struct WorldOptions {
  uint64_t seed = 1;
  UnixMs startTime = 1'790'000'000'000;
  std::string webOrigin = "http://127.0.0.1:16680";
};

// Everything the server knows and does, without the sockets. One thread works it.
class World {
 public:
  using Handler = std::function<void(Request&)>;
  enum class Access { kSignedIn, kAnyone };

  explicit World(const WorldOptions& options = {});
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // The world's one instance of a topic, made on first use.
  template <typename T>
  T& Get() {
    std::unique_ptr<Topic>& topic = topics[typeid(T).name()];
    if (!topic) Adopt(topic, std::make_unique<T>(*this));
    return static_cast<T&>(*topic);
  }

  void On(std::string route, Handler handler, Access access = Access::kSignedIn);
  // Answers one request envelope. Whatever it holds, nothing is thrown.
  void Receive(Link& link, std::string_view envelope);

  // A link on which the user was signed in before is told so, and signed out.
  void SignIn(Link& link, User& user);
  // Also to be called when a link ends.
  void SignOut(Link& link);

  Clock clock;
  Random random;
  Users users;
  Rooms rooms;
  Web web;

  Event<User&> signedIn;   // After the login reply.
  Event<User&> signedOut;  // Logged out, disconnected or replaced by a second login.

 private:
  struct Route {
    Handler handler;
    Access access;
  };

  void Adopt(std::unique_ptr<Topic>& place, std::unique_ptr<Topic> topic);
  void Dispatch(Request& request);

  std::map<std::string, Route> routes;
  std::map<std::string, std::unique_ptr<Topic>> topics;
  std::vector<std::unique_ptr<Topic>*> creationOrder;
};

// One subject of the server with its state, routes and pages, which its constructor adds.
class Topic {
 public:
  explicit Topic(World& world) : world(world) {}
  Topic(const Topic&) = delete;
  Topic& operator=(const Topic&) = delete;
  virtual ~Topic() = default;

  // Runs once every topic exists, for set-up that the others must hear of.
  virtual void Start() {}

 protected:
  // `handler` is a member function of the topic, taking the Request.
  template <typename Member, typename T>
  void On(std::string route, Member T::*handler, World::Access access = World::Access::kSignedIn) {
    world.On(std::move(route), std::bind_front(handler, static_cast<T*>(this)), access);
  }
  // `handler` is a member function of the topic, from WebRequest to WebResponse.
  template <typename Member, typename T>
  void OnPage(std::string path, Member T::*handler) {
    world.web.On(std::move(path), std::bind_front(handler, static_cast<T*>(this)));
  }

  World& world;
};

// By type name, so that the order does not depend on the linker's.
std::map<std::string, void (*)(World&)>& RegisteredTopics();

// One of these in a topic's source file makes the topic part of every world.
template <typename T>
struct RegisterTopic {
  RegisterTopic() {
    RegisteredTopics()[typeid(T).name()] = [](World& world) { world.Get<T>(); };
  }
};

}  // namespace practice
