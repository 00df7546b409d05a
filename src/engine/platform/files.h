#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel {

// $XDG_DATA_HOME/quorvel, or ~/.local/share/quorvel.
std::filesystem::path DefaultDataFolder();

// Creates missing folders, writes a temporary file and renames it, so that a crash leaves the old
// content or the new. Folders and file are the user's alone. Throws std::system_error.
void ReplaceFile(const std::filesystem::path& file, std::string_view content);

// What reading a file of the user's found. Only a regular file is opened; a FIFO or a device at its
// place would hang the reader or feed it without end.
struct UserFile {
  enum class State { Missing, Read, NotRegular, Unreadable };
  State state = State::Missing;
  std::string content;
  std::string problem;  // why it is not Read or Missing
};
UserFile ReadUserFile(const std::filesystem::path& file);

// Removes the temporary files that ReplaceFile(file) left when a process died halfway through,
// unless the process that wrote one still runs.
void RemoveStaleTemporaries(const std::filesystem::path& file);

// Thrown when another process already holds a folder's lock.
class FolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Holds a folder for this process until it ends. Throws FolderInUse; a folder that cannot hold a
// lock file (read-only, say) is used without one.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor = -1;
};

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
