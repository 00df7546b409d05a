#include "core/shell/login_session.h"

#include "engine/base/numbers.h"
#include "engine/platform/platform.h"

namespace quorvel {

void LoginSession::Remember(std::string userId, std::string password, std::string type) {
  UserId = std::move(userId);
  Password = std::move(password);
  Type = type.empty() ? "1" : std::move(type);
  if (!UserId.empty()) Platform::Preferences().SetString(PrefsUserId, UserId);
  Platform::Preferences().SetString(PrefsType, Type);
  WipeStoredPassword();
}

std::vector<std::string> LoginSession::BuildLoginArgs() {
  const Coordinates position =
      sharedPosition ? sharedPosition().value_or(Coordinates()) : Coordinates();
  return {UserId.empty() ? Platform::Preferences().GetString(PrefsUserId) : UserId, Password, "1",
          NumberText(position.longitude), NumberText(position.latitude)};
}

void LoginSession::Clear() {
  ClearSecretsKeepUser();
  UserId.clear();
  Type = "1";
  Platform::Preferences().DeleteKey(PrefsUserId);
}

void LoginSession::ClearSecretsKeepUser() {
  Password.clear();
  WipeStoredPassword();
  Platform::Preferences().DeleteKey(PrefsType);
}

void LoginSession::WipeStoredPassword() { Platform::Preferences().DeleteKey(PrefsPassword); }

}  // namespace quorvel
