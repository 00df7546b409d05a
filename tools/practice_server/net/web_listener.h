#pragma once

#include <memory>

namespace practice {

class Web;

// The HTTP port on loopback. Its threads only carry bytes: each request waits for Poll.
class WebListener {
 public:
  // Throws when the port is taken; 0 picks a free one.
  explicit WebListener(int port);
  ~WebListener();

  int Port() const;
  void Poll(const Web& web);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace practice
