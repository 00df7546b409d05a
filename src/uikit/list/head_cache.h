#pragma once

#include <set>
#include <string>

#include "engine/render/sprite.h"

namespace quorvel {

// The small head pictures that the rows of all lists share. It owns their downloads.
class HeadCache {
 public:
  // A built-in picture, the downloaded one, or the placeholder. The first call for an address
  // starts its download; one that failed is not tried again until it has been swept out.
  static Sprite Get(const std::string& url);
  static void Drop(const std::string& url);
  // Drops every entry but these.
  static void KeepOnly(const std::set<std::string>& urls);
};

}  // namespace quorvel
