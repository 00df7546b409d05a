#include "table_features/share/invitation.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/config/settings.h"
#include "core/shell/http/net_fetch.h"
#include "core/shell/static_data.h"
#include "device/share/social_share.h"
#include "engine/base/strings.h"

namespace quorvel {
namespace {

std::string DefaultQrApi() {
  return Settings::Current().QrOrigin() + "/v1/create-qr-code/?size=280x280&margin=8&data={data}";
}

// In one pass, so that a value is never searched for placeholders.
std::string FillTemplate(std::string_view rest, const Invitation& room) {
  const std::pair<std::string_view, std::string> values[] = {
      {"{roomId}", NetFetch::EscapeUrl(room.roomId)},
      {"{roomName}", NetFetch::EscapeUrl(room.roomName)},
      {"{blinds}", NetFetch::EscapeUrl(room.blinds)},
      {"{downloadUrl}", NetFetch::EscapeUrl(StaticData::UpdateURL)},
  };
  std::string link;
  while (!rest.empty()) {
    const auto value = std::ranges::find_if(
        values, [&](const auto& each) { return rest.starts_with(each.first); });
    const bool found = value != std::end(values);
    link += found ? std::string_view(value->second) : rest.substr(0, 1);
    rest.remove_prefix(found ? value->first.size() : 1);
  }
  return link;
}

}  // namespace

std::string InvitationLink(const Invitation& room) {
  if (!StaticData::shareInviteUrl.empty()) return FillTemplate(StaticData::shareInviteUrl, room);
  const std::string base = SocialShare::BuildInviteUrl();
  return fmt::format("{}{}room={}&name={}", base, Contains(base, "?") ? '&' : '?',
                     NetFetch::EscapeUrl(room.roomId), NetFetch::EscapeUrl(room.roomName));
}

std::string QrPictureUrl(std::string_view payload) {
  const std::string& named = StaticData::shareQrImageApi;
  return ReplaceAll(named.empty() ? DefaultQrApi() : named, "{data}", NetFetch::EscapeUrl(payload));
}

}  // namespace quorvel
