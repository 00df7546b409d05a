#pragma once

#include <filesystem>
#include <string_view>

namespace quorvel {

// $XDG_DATA_HOME/quorvel, or ~/.local/share/quorvel.
std::filesystem::path DefaultDataFolder();

// Creates missing folders, writes a temporary file and renames it, so that a crash leaves the old
// content or the new. Folders and file are the user's alone. Throws std::system_error.
void ReplaceFile(const std::filesystem::path& file, std::string_view content);

// A new empty folder that is removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace quorvel
