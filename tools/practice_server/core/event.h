#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>
#include <vector>

namespace practice {

// Lets topics react to one another. Listeners stay for the life of the world.
template <typename... Arguments>
class Event {
 public:
  void Listen(std::function<void(Arguments...)> listener) {
    listeners.push_back(std::move(listener));
  }
  void operator()(Arguments... arguments) const {
    for (const auto& listener : listeners) listener(arguments...);
  }

 private:
  std::vector<std::function<void(Arguments...)>> listeners;
};

// Reports an exception out of `action` instead of letting it stop the server.
inline bool Guarded(std::string_view what, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    fmt::print(stderr, "处理出错 {}: {}\n", what, error.what());
    return false;
  }
}

}  // namespace practice
