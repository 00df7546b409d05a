/*
 * Passes text to and from the platform's clipboard and keeps no copy of its own.
 */
#pragma once

#include "engine/platform/platform.h"

namespace quorvel {

// The system clipboard.
struct SystemClipboard {
  static void SetText(std::string_view text) { Platform::Clipboard().SetText(text); }
  static std::string GetText() { return Platform::Clipboard().GetText(); }
};

}  // namespace quorvel
