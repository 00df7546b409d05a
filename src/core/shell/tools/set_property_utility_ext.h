/*
 * Assigns a value only when it differs and returns true just then, so that a caller can limit
 * follow-up work to real changes.
 */
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/ref.h"

namespace quorvel {

// Setters that tell whether the value changed.
struct SetPropertyUtilityExt {
  // T needs `==` and assignment; the other setters end here too.
  template <class T>
  static bool SetStruct(T& current, const T& value) {
    if (current == value) return false;
    current = value;
    return true;
  }
  template <class T>
  static bool SetClass(Ref<T>& current, const Ref<T>& value) {
    return SetStruct(current, value);
  }
  static bool SetColor(Color& current, Color value) { return SetStruct(current, value); }
};

}  // namespace quorvel
