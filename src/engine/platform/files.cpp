#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/base/private_files.h"

namespace quorvel {
namespace fs = std::filesystem;
namespace {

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
  // Two clients may share one data folder.
  const fs::path temporary = fmt::format("{}.{}.tmp", file.string(), getpid());
  if (WriteToDisk(temporary, content) && std::rename(temporary.c_str(), file.c_str()) == 0) return;
  const int reason = errno;
  std::remove(temporary.c_str());
  throw std::system_error(reason, std::generic_category(), file.string());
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
