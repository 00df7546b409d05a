#include "uikit/list/head_cache.h"

#include <unordered_map>

#include "core/shell/http/net_fetch.h"
#include "device/pictures/built_in_heads.h"
#include "device/pictures/game_tools.h"
#include "engine/base/log.h"

namespace quorvel {
namespace {

constexpr int kHeadSide = 100;

struct Head {
  Sprite picture;
  Job download;
};

std::unordered_map<std::string, Head> headList;

void LoadHeadImage(const std::string& url, Head& head) {
  // The entry outlives its download: dropping it stops the job.
  const auto keep = [&head](const Sprite& full) {
    head.picture = GameTools::ScaleTexture(full, kHeadSide, kHeadSide);
  };
  const auto report = [](const std::string& reason) { LogInfo("Load Head Error:{}", reason); };
  head.download = NetFetch::GetTexture(NetFetch::Get(), url, keep, report);
}

}  // namespace

Sprite HeadCache::Get(const std::string& url) {
  const auto [entry, isNew] = headList.try_emplace(url);
  Head& head = entry->second;
  if (isNew) {
    head.picture = SystemHeadsToTexture(url);
    if (!head.picture) {
      head.picture = LoadSprite("common/avatar");
      LoadHeadImage(url, head);
    }
  }
  return head.picture;
}

void HeadCache::Drop(const std::string& url) {
  if (const auto entry = headList.extract(url)) entry.mapped().download.Stop();
}

void HeadCache::KeepOnly(const std::set<std::string>& urls) {
  std::erase_if(headList, [&](const auto& entry) {
    if (urls.contains(entry.first)) return false;
    entry.second.download.Stop();
    return true;
  });
}

}  // namespace quorvel
