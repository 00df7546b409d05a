/*
 * Joins one world to a web listener and a game listener, and drives them from the caller's thread.
 */
#include "practice_server/server.h"

#include "practice_server/core/world.h"
#include "practice_server/net/game_listener.h"
#include "practice_server/net/web_listener.h"

namespace practice {

Server::Server(const ServerOptions& options) {
  if (options.iv.size() != 16) throw std::invalid_argument("the IV must have 16 characters");
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // The order matters: the world needs the web origin, which holds the listener's actual port, and
  // the game listener needs the world.
  webListener = std::make_unique<WebListener>(options.webPort);
  world = std::make_unique<World>(
      WorldOptions{.seed = options.seed, .startTime = now / 1ms, .webOrigin = WebOrigin()});
  gameListener = std::make_unique<GameListener>(*world, options.port, options.iv);
}

Server::~Server() = default;

int Server::Port() const { return gameListener->Port(); }

int Server::WebPort() const { return webListener->Port(); }

std::string Server::WebOrigin() const { return fmt::format("http://127.0.0.1:{}", WebPort()); }

void Server::Poll(std::chrono::milliseconds wait) {
  gameListener->Poll(wait);
  webListener->Poll(world->web);
}

void Server::Advance(std::chrono::milliseconds duration) { world->clock.Advance(duration); }

void Server::CutLink(std::string_view account) {
  // A link that has no user yet matches no account and stays open.
  gameListener->Cut([&](const Link& link) { return link.user && link.user->account == account; });
}

}  // namespace practice
