/*
 * Builds a LINE or Facebook link around an invite address and hands it to the system browser.
 * Share runs the checks in order: the app id for Facebook, then an address to send, then the
 * opening itself, and the first that fails ends the call through Fail. The text travels only with
 * LINE; the Facebook link carries just the address.
 */
#include "device/share/social_share.h"

#include "core/config/settings.h"
#include "core/shell/http/net_fetch.h"
#include "core/shell/http/safe_open_url.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/static_data.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace quorvel {
namespace {

const std::string& FacebookAppId() { return Settings::Current().share.facebookAppId; }

std::string FacebookRedirectUrl() { return SocialShare::InviteLandingUrl(); }

std::string Encode(std::string_view raw) { return NetFetch::EscapeUrl(raw); }

// Returns false so that a caller can report and leave in one statement. The message is logged in
// any case, but the dialog appears only while PopupCommon has an instance.
bool Fail(std::string_view message) {
  LogError("[Share] {}", message);
  if (PopupCommon::mng) PopupCommon::Show(message);
  return false;
}

}  // namespace

bool SocialShare::IsFacebookShareAvailable() { return !FacebookAppId().empty() && HasInviteUrl(); }

bool SocialShare::Share(Channel channel, std::string_view text, std::string_view url) {
  const bool isLine = channel == Channel::Line;
  if (!isLine && FacebookAppId().empty()) return Fail("未配置 Facebook AppId，已隐藏该分享入口");
  const std::string invite = url.empty() ? ResolveInviteUrl() : std::string(url);
  if (invite.empty()) return Fail("请先在后台配置真实的 HTTPS 分享邀请链接");

  const std::string link = isLine ? BuildLineUrl(text, invite) : BuildFacebookUrl(invite);
  LogInfo("[Share] {} -> {}", isLine ? "Line" : "Facebook", link);
  // Fail runs only when the link was not opened, as || stops at the first true.
  return SafeOpenUrl::OpenHttpOrHttps(link) || Fail("分享链接无效");
}

std::string SocialShare::ResolveInviteUrl() {
  std::string url = StaticData::shareInviteUrl;
  if (url.empty()) {
    return StaticData::UpdateURL.empty() ? InviteLandingUrl() : StaticData::UpdateURL;
  }
  // An invitation is not tied to a room here, so these are blanked:
  // "?room={roomId}&to={downloadUrl}" becomes "?room=&to=" followed by the update link.
  for (const char* placeholder : {"{roomId}", "{roomName}", "{blinds}"}) {
    url = ReplaceAll(url, placeholder, "");
  }
  // Filled in last, so the loop above does not touch the text of the update link.
  return ReplaceAll(url, "{downloadUrl}", StaticData::UpdateURL);
}

std::string SocialShare::InviteLandingUrl() { return StaticData::SiteUrl() + "/invite"; }

std::string SocialShare::BuildLineUrl(std::string_view text, std::string_view url) {
  const std::string body = text.empty() ? std::string(url) : fmt::format("{}\n{}", text, url);
  // Text, line break and address are encoded together, so that they arrive as one query value.
  return fmt::format("https://{}/R/share?text={}", Settings::Current().share.lineHost,
                     Encode(body));
}

std::string SocialShare::BuildFacebookUrl(std::string_view url) {
  // Share has already refused an empty app id; this covers direct callers.
  if (FacebookAppId().empty()) return "";
  return fmt::format("https://{}/dialog/send?app_id={}&link={}&redirect_uri={}",
                     Settings::Current().share.facebookHost, Encode(FacebookAppId()), Encode(url),
                     Encode(FacebookRedirectUrl()));
}

}  // namespace quorvel
