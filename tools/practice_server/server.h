#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace practice {

class GameListener;
class WebListener;
class World;

struct ServerOptions {
  int port = 0;  // 0 picks a free one.
  int webPort = 0;
  std::string iv = "QuorvelLocalDevs";
  uint64_t seed = 1;
};

// A world behind its two loopback ports. Nothing happens except inside Poll and Advance, so the
// thread that calls them may read and change the world in between.
class Server {
 public:
  // Throws when a port is taken or the seed data cannot be read.
  explicit Server(const ServerOptions& options = {});
  ~Server();

  int Port() const;
  int WebPort() const;
  std::string WebOrigin() const;
  World& GetWorld() { return *world; }

  // Answers the game and web requests that have arrived, waiting at most `wait` for one.
  void Poll(std::chrono::milliseconds wait = {});
  // Moves the world's clock, which starts at the real time.
  void Advance(std::chrono::milliseconds duration);

  void CutLink(std::string_view account);

 private:
  std::unique_ptr<WebListener> webListener;
  std::unique_ptr<World> world;
  std::unique_ptr<GameListener> gameListener;
};

}  // namespace practice
