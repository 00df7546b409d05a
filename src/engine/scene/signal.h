#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/base/errors.h"
#include "engine/scene/ref.h"

namespace quorvel {

// A function that belongs to an object and is not called once that object is destroyed.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(Ref<Object> owner, std::function<void(Args...)> function)
      : owner(std::move(owner)), function(std::move(function)) {}

  explicit operator bool() const { return owner && function; }

  // An exception is logged and ends only this call.
  void operator()(Args... args) const {
    if (!*this) return;
    // The copy outlives a function that replaces or clears its own callback.
    Guarded("回调", [&, running = function] { running(args...); });
  }

 private:
  Ref<Object> owner;
  std::function<void(Args...)> function;
};

// An event with any number of listeners, called in the order they connected.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  // A copy has no listeners.
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) = delete;

  // The connection ends with `owner`.
  void Connect(Ref<Object> owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners, [](const Callback<Args...>& old) { return !old; });
    listeners.emplace_back(std::move(owner), std::move(listener));
  }

  template <class Owner, class Method, class = std::enable_if_t<std::is_member_pointer_v<Method>>>
  void Connect(Owner* owner, Method method) {
    Connect(Ref<Object>(owner), [owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Clear() { listeners.clear(); }

  void Emit(Args... args) const {
    // Listeners may connect and clear while they are called.
    for (const Callback<Args...>& listener : std::vector(listeners)) listener(args...);
  }

 private:
  std::vector<Callback<Args...>> listeners;
};

}  // namespace quorvel
