#pragma once

#include <filesystem>

#include "core/config/settings.h"

namespace quorvel {

// The defaults, overlaid with a TOML file. Throws BadFile for a file that cannot be read, an
// unknown key or a bad value.
Settings LoadSettings(const std::filesystem::path& file);

}  // namespace quorvel
