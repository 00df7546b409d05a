#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/private_files.h"

namespace quorvel {
namespace fs = std::filesystem;
namespace {

std::string TemporaryName(const fs::path& file, pid_t process) {
  return fmt::format("{}.{}.tmp", file.filename().string(), process);
}

bool IsRunning(pid_t process) { return kill(process, 0) == 0 || errno == EPERM; }

bool WriteToDisk(const fs::path& file, std::string_view content) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                              static_cast<mode_t>(kPrivateFile));
  if (descriptor < 0) return false;
  std::FILE* stream = fchmod(descriptor, static_cast<mode_t>(kPrivateFile)) == 0
                          ? fdopen(descriptor, "wb")
                          : nullptr;
  if (!stream) {
    close(descriptor);
    return false;
  }
  const bool written =
      (content.empty() || std::fwrite(content.data(), content.size(), 1, stream) == 1) &&
      std::fflush(stream) == 0 && fdatasync(fileno(stream)) == 0;
  return std::fclose(stream) == 0 && written;
}

}  // namespace

fs::path DefaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
    return fs::path(data) / "quorvel";
  }
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/quorvel";
}

void ReplaceFile(const fs::path& file, std::string_view content) {
  if (file.has_parent_path()) CreatePrivateFolders(file.parent_path());
  // Named after the process, so that one that died halfway can be told from one still writing.
  const fs::path temporary = file.parent_path() / TemporaryName(file, getpid());
  if (WriteToDisk(temporary, content) && std::rename(temporary.c_str(), file.c_str()) == 0) return;
  const int reason = errno;
  std::remove(temporary.c_str());
  throw std::system_error(reason, std::generic_category(), file.string());
}

UserFile ReadUserFile(const fs::path& file) {
  // Opening a FIFO without O_NONBLOCK waits for a writer.
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return {.state = UserFile::State::Unreadable, .problem = std::strerror(errno)};
  }
  UserFile found{.state = UserFile::State::Read};
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    found = {.state = UserFile::State::NotRegular, .problem = "not a regular file"};
  }
  std::array<char, 65'536> buffer{};
  while (found.state == UserFile::State::Read) {
    const ssize_t count = read(descriptor, buffer.data(), buffer.size());
    if (count == 0) break;
    if (count > 0) {
      found.content.append(buffer.data(), static_cast<size_t>(count));
    } else if (errno != EINTR) {
      found = {.state = UserFile::State::Unreadable, .problem = std::strerror(errno)};
    }
  }
  close(descriptor);
  return found;
}

void RemoveStaleTemporaries(const fs::path& file) {
  const std::string prefix = file.filename().string() + ".";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    if (digits.empty() || digits.size() > 9 ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const pid_t process = std::stoi(digits);
    if (name == TemporaryName(file, process) && !IsRunning(process)) fs::remove(entry, error);
  }
}

FolderLock::FolderLock(const fs::path& folder) {
  const fs::path file = folder / "client.lock";
  descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                    static_cast<mode_t>(kPrivateFile));
  if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
  const int reason = errno;
  if (descriptor >= 0) close(std::exchange(descriptor, -1));
  if (reason != EWOULDBLOCK) {
    LogWarning("无法锁定数据目录 {}: {}", folder.string(), std::strerror(reason));
    return;
  }
  throw FolderInUse(
      fmt::format("the data folder {} is in use by another client; give a second one its own with "
                  "--data-dir DIR",
                  folder.string()));
}

FolderLock::~FolderLock() {
  if (descriptor >= 0) close(descriptor);
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "quorvel-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace quorvel
