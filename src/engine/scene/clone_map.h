#pragma once

#include <unordered_map>

#include "engine/scene/ref.h"

namespace quorvel {

// Which node or component of a clone stands for which one of its source.
class CloneMap {
 public:
  void Pair(const Object& source, Object& copy) { copies[&source] = &copy; }

  // A reference into the source now points into the clone; any other stays.
  template <class T>
  void Remap(Ref<T>& ref) const {
    if (const auto found = copies.find(ref.Get()); found != copies.end()) {
      ref = static_cast<T*>(found->second);
    }
  }

  Object* CopyOf(const Object& source) const {
    const auto found = copies.find(&source);
    return found == copies.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<const Object*, Object*> copies;
};

}  // namespace quorvel
