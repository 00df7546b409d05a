#include "core/shell/login_session.h"

#include <algorithm>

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

bool LoginSession::IsPlausibleUserId(std::string_view id) {
  constexpr size_t kLongestUserId = 64;
  const auto plain = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           c == '-' || c == '.' || c == '@';
  };
  return !id.empty() && id.size() <= kLongestUserId && std::ranges::all_of(id, plain);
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
