#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/services.h"

namespace quorvel {

// The signed-in user's credentials, for the whole run. The user id and the login type are also kept
// in the preferences; the password never leaves memory.
struct LoginSession {
  static constexpr const char* PrefsUserId = "userid";
  static constexpr const char* PrefsType = "type";
  static constexpr const char* PrefsPassword = "password";  // of older versions; only ever deleted

  static void Remember(std::string userId, std::string password, std::string type = "1");
  static bool HasMemoryCredentials() { return !UserId.empty() && !Password.empty(); }
  // What a server may give as a user id: it is stored and sent back at every login.
  static bool IsPlausibleUserId(std::string_view id);
  // The arguments of "a/QDLogin": user id, password, "1", longitude, latitude.
  static std::vector<std::string> BuildLoginArgs();

  static void Clear();
  static void ClearSecretsKeepUser();
  static void WipeStoredPassword();

  static inline std::string UserId;
  static inline std::string Password;
  static inline std::string Type = "1";
  // Where the user is, if they have agreed to tell. The application connects it.
  static inline std::function<std::optional<Coordinates>()> sharedPosition;
};

}  // namespace quorvel
