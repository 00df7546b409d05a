// What the network manager offers for finding faults.
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

#include "core/net/net_mngr.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace quorvel {
namespace {

enum NetType { kUnknownNetwork = -1, kNoNetwork, kLocalNetwork, kCarrierData };

constexpr size_t kLongestLogPiece = 500;

}  // namespace

int NetMngr::GetNetType() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return kUnknownNetwork;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
  NetType type = kNoNetwork;
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    if (!(link->ifa_flags & IFF_RUNNING) || (link->ifa_flags & IFF_LOOPBACK)) continue;
    // The system names mobile broadband links "wwan0", "wwp0s20u4" and the like.
    if (!std::string_view(link->ifa_name).starts_with("ww")) return kLocalNetwork;
    type = kCarrierData;
  }
  return type;
}

void NetMngr::ShowLogcat(std::string_view title, std::string_view content) {
  if (TextLength(content) <= kLongestLogPiece) return;
  for (int number = 0; !content.empty(); ++number) {
    const std::string piece = CutText(content, kLongestLogPiece);
    LogDebug("{} part {} : {}", title, number, piece);
    content.remove_prefix(std::min(piece.size(), content.size()));
  }
}

Reply NetMngr::GetHashTable(const Reply& map) {
  for (const std::string& key : map.Keys()) LogDebug("{} : {}", key, map.TextOr(key));
  return map;
}

}  // namespace quorvel
