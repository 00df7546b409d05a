#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace quorvel {

// Rewrites retired wordings and hides retired entries, once for each scene root.
class LegacyShellCopy {
 public:
  // Starts the name of a node that stands in for a template which no longer exists.
  static constexpr std::string_view kMissingTemplateMarker = "Missing Template";

  static std::string Sanitize(std::string_view text);
  static void FixAllTexts(const Ref<Node>& root);
  // Only direct children.
  static void HideLegacyNodes(const Ref<Node>& root, std::initializer_list<std::string_view> names);

  static void FixFirst(const Ref<Node>& root);
  static void FixHall(const Ref<Node>& root);
  static void FixGame(const Ref<Node>& root);
};

}  // namespace quorvel
