#pragma once

#include "core/config/settings.h"
#include "core/shell/http/safe_open_url.h"

namespace quorvel {

// The advertisement that earns chips in the entertainment rooms.
struct EntertainmentRewardedAd {
  // False when the settings have no link, or none that a browser may be given.
  static bool OpenDirectLink() {
    return SafeOpenUrl::OpenHttpOrHttps(Settings::Current().AdLink());
  }
};

}  // namespace quorvel
