#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace quorvel {

// Anything that a Ref can point to. A copy is a new object with a life of its own.
class Object {
 public:
  Object();
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsAlive() const { return *alive; }

 protected:
  // Empties every Ref at once; the memory may go later.
  void EndLife() { *alive = false; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<bool> alive;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// A weak reference: empty once its target is destroyed. Using an empty one throws MissingObject.
// A header may hold a Ref to a class that it only declares.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : target(object) {
    if (object) alive = static_cast<const Object*>(object)->alive;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : target(other.Get()), alive(other.alive) {}

  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) ThrowEmptyRef(typeid(T*));
    return *target;
  }
  // Null when empty. Not to be kept beyond the call.
  T* Get() const { return alive && *alive ? target : nullptr; }

  // Empty when the target is no U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class>
  friend class Ref;

  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

}  // namespace quorvel
