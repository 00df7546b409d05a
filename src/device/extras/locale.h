#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace quorvel {

// English texts by key, from the text resource "I18n/en".
class Locale {
 public:
  // The key itself when it has no text.
  static std::string T(std::string_view key);
  // Turns the known Chinese labels at and below `root` into English, hidden ones too.
  static void Overlay(const Ref<Node>& root);
};

}  // namespace quorvel
