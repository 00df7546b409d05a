#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Invitations through LINE and Facebook, opened in the system browser.
class SocialShare {
 public:
  enum class Channel { Facebook, Line };

  static bool HasInviteUrl() { return !ResolveInviteUrl().empty(); }
  // False while the settings have no Facebook app id.
  static bool IsFacebookShareAvailable();
  static bool IsLineShareAvailable() { return HasInviteUrl(); }

  // An empty `url` stands for the invite link. True when the browser was given the link; a failure
  // is shown in the common dialog.
  static bool Share(Channel channel, std::string_view text, std::string_view url);

  static std::string BuildInviteText() { return "朋友邀请你加入 Quorvel，打开链接即可入座。"; }
  static std::string BuildInviteUrl() { return ResolveInviteUrl(); }
  static std::string InviteLandingUrl();

  static std::string BuildLineUrl(std::string_view text, std::string_view url);
  // The web send dialog; empty without an app id.
  static std::string BuildFacebookUrl(std::string_view url);

 private:
  // The server's link without its room placeholders, else the update link, else the invite page.
  static std::string ResolveInviteUrl();
};

}  // namespace quorvel
