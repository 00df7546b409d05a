#include "engine/base/private_files.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "engine/base/log.h"

namespace quorvel {
namespace fs = std::filesystem;
namespace {

constexpr fs::perms kShared = fs::perms::group_all | fs::perms::others_all;

void Tighten(const fs::path& path) {
  std::error_code error;
  fs::permissions(path, kShared, fs::perm_options::remove, error);
  if (error) LogWarning("无法收紧权限 {}: {}", path.string(), error.message());
}

}  // namespace

void CreatePrivateFolders(const fs::path& folder) {
  if (folder.empty() || fs::is_directory(folder)) return;
  CreatePrivateFolders(folder.parent_path() == folder ? fs::path() : folder.parent_path());
  if (mkdir(folder.c_str(), static_cast<mode_t>(kPrivateFolder)) != 0 && errno != EEXIST) {
    throw fs::filesystem_error("mkdir", folder, std::error_code(errno, std::generic_category()));
  }
}

void KeepPrivate(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  if (error || !fs::exists(status) || fs::is_symlink(status)) return;
  Tighten(path);
  if (!fs::is_directory(status)) return;
  try {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
      if (!entry.is_symlink()) Tighten(entry.path());
    }
  } catch (const fs::filesystem_error& failure) {
    LogWarning("无法收紧权限 {}: {}", path.string(), failure.what());
  }
}

}  // namespace quorvel
