/*
 * Reads and writes local files and loads JSON from either a file or the network. LoadJson is a
 * decoding step laid over LoadJsonText, which chooses the source. A load that fails is logged and
 * its callback is not called, so callers that show a wait must not rely on an answer.
 */
#include "core/shell/http/net_fetch.h"
#include "device/pictures/game_tools.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/base/strings.h"
#include "engine/platform/files.h"

namespace quorvel {

bool GameTools::SaveFileToLocal(const std::filesystem::path& path, std::string_view file) {
  try {
    ReplaceFile(path, file);
    // Reached only when ReplaceFile did not throw; a runtime_error, which includes filesystem
    // errors, becomes false.
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

std::optional<std::string> GameTools::LoadFileFromLocal(const std::filesystem::path& path) {
  return ReadFile(path);
}

bool GameTools::SaveJsonToLocal(const std::filesystem::path& path, std::string_view json) {
  return SaveFileToLocal(path, json);
}

bool GameTools::SaveJsonToLocal(const std::filesystem::path& path, const Reply& map) {
  return SaveFileToLocal(path, map.ToJson());
}

std::optional<std::string> GameTools::ReadLocalText(std::string_view url) {
  // The third slash of "file:///" stays: it is the root folder.
  constexpr std::string_view kScheme = "file://";
  if (StartsWithIgnoringCase(url, kScheme)) url.remove_prefix(kScheme.size());
  return ReadFile(url);
}

void GameTools::LoadJsonText(Ref<Object> owner, std::string url,
                             std::function<void(const std::string&)> callback, bool fromLocal) {
  if (url.empty() || !callback) return;
  if (!fromLocal) {
    NetFetch::GetString(std::move(owner), std::move(url), std::move(callback),
                        [](const std::string& error) { LogWarning("加载JSON失败：{}", error); });
  } else if (const auto text = ReadLocalText(url)) {
    // A local file is answered before the call returns, and `owner` plays no part; a download is
    // answered later through NetFetch.
    callback(*text);
  } else {
    LogWarning("加载JSON失败：本地文件不存在");
  }
}

void GameTools::LoadJson(Ref<Object> owner, std::string url,
                         std::function<void(const Reply&)> callback, bool fromLocal) {
  // Checked here because `decode` below is never empty, so the check in LoadJsonText would not
  // notice a missing callback.
  if (!callback) return;
  const auto decode = [callback = std::move(callback)](const std::string& text) {
    const std::optional<Reply> value = Reply::TryParse(text);
    // Malformed text ends here without a callback, whereas valid JSON that is, say, a list still
    // calls back with a null Reply.
    if (!value) return LogWarning("JSON格式错误");
    callback(value->IsMap() ? *value : Reply());
  };
  LoadJsonText(std::move(owner), std::move(url), decode, fromLocal);
}

}  // namespace quorvel
