#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "practice_server/core/json.h"

namespace practice {

// The folder above the running program's, which holds "assets" and "seed".
const std::filesystem::path& BuildFolder();
std::optional<std::string> ReadFile(const std::filesystem::path& file);
// The content of seed/NAME.json. Throws when it is missing or no JSON.
Json LoadSeed(std::string_view name);

}  // namespace practice
