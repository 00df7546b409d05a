#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The folder "assets" beside the folder of the running program.
const std::filesystem::path& AssetsFolder();

// The file `folder/name.extension` among the assets. None when it does not exist or when the name,
// which may come from the server, would leave the folder.
std::optional<std::filesystem::path> FindResource(std::string_view folder, std::string_view name,
                                                  std::string_view extension);

std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace quorvel
