/*
 * Ends an object's life through a flag that its Refs share, and reports the use of an empty Ref by
 * type name.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/base/errors.h"
#include "engine/base/strings.h"

namespace quorvel {

Object::Object() : alive(std::make_shared<bool>(true)) {}

Object::~Object() { EndLife(); }

void ThrowEmptyRef(const std::type_info& pointerType) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
  // Demangling can fail and give null; the raw name then serves.
  const std::string name = demangled ? demangled.get() : pointerType.name();
  throw MissingObject(ReplaceAll(ReplaceAll(name, "quorvel::", ""), "*", "") + " 不存在");
}

}  // namespace quorvel
