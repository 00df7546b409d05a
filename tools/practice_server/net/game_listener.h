#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace practice {

class Link;
class World;

// The game's TCP port on loopback and its connections. All its work is done inside Poll.
class GameListener {
 public:
  // Throws when the port is taken; 0 picks a free one.
  GameListener(World& world, int port, std::string iv);
  ~GameListener();

  int Port() const;
  // Handles what has arrived, waiting at most `wait` for the first of it.
  void Poll(std::chrono::milliseconds wait);
  void Cut(const std::function<bool(const Link&)>& which);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace practice
