#pragma once

#include <filesystem>

namespace quorvel {

// What the client keeps of the user (preferences, logs, pictures) only the user may read.
inline constexpr std::filesystem::perms kPrivateFile =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
inline constexpr std::filesystem::perms kPrivateFolder = std::filesystem::perms::owner_all;

// Creates the missing folders on the way to `folder`, each readable by the user alone. Throws
// std::filesystem::filesystem_error.
void CreatePrivateFolders(const std::filesystem::path& folder);
// Takes every right of the group and of others from `path` and, in a folder, from all it holds.
// Missing paths and links are left alone; failures are logged.
void KeepPrivate(const std::filesystem::path& path);

}  // namespace quorvel
