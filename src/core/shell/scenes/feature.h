#pragma once

#include <vector>

#include "core/net/transmit.h"

namespace quorvel {

// What a feature folder adds to the root of a scene in a folder below it: its screens, found when
// the root is created, and its routes, registered with the root's dispatcher. The root keeps a
// list of these, which app/ fills, so that it never calls up into the folders above it.
template <class Root>
struct Feature {
  void (*findScreens)(Root& root) = nullptr;
  std::vector<Route> (*routes)() = nullptr;
};

}  // namespace quorvel
