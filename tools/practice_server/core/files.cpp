/*
 * Locates the build folder from the running program, and reads whole files and JSON seeds.
 */
#include "practice_server/core/files.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace practice {

const std::filesystem::path& BuildFolder() {
  // Resolved once, through Linux's /proc: a program at /b/bin/server gives /b.
  static const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  return folder;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  // The overload with an error code does not throw; a directory also gives no value.
  if (!std::filesystem::is_regular_file(file, error)) return {};
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(content).str();
}

Json LoadSeed(std::string_view name) {
  const auto file = BuildFolder() / "seed" / fmt::format("{}.json", name);
  try {
    return Json::parse(ReadFile(file).value_or(""));
  } catch (const Json::exception& error) {
    // Adds the path, which the parser's own message lacks.
    throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), error.what()));
  }
}

}  // namespace practice
