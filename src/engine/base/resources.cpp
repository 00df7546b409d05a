#include "engine/base/resources.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "engine/base/strings.h"

namespace quorvel {

const std::filesystem::path& AssetsFolder() {
  static const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
  return folder;
}

std::optional<std::filesystem::path> FindResource(std::string_view folder, std::string_view name,
                                                  std::string_view extension) {
  if (name.starts_with('/') || Contains(name, "..") || name.find('\0') != name.npos) return {};
  auto file = AssetsFolder() / folder / fmt::format("{}.{}", name, extension);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return {};
  return file;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  std::ifstream stream(file, std::ios::binary);
  if (!stream || std::filesystem::is_directory(file, error)) return {};
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

}  // namespace quorvel
