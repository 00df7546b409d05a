/*
 * Holds the process's one Settings, built with defaults on first use.
 */
#include "core/config/settings.h"

namespace quorvel {

Settings& Settings::Current() {
  static Settings settings;
  return settings;
}

}  // namespace quorvel
