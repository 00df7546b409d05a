#pragma once

#include <string_view>

#include "core/net/request.h"

namespace quorvel {

inline constexpr std::string_view kNotConnectedTip = "未连接服务器，请稍后重试";

// These never throw: before signing in, a session key that has not arrived yet is an everyday
// reason for a request not to leave.
bool SendIfAble(std::string_view route, const Arguments& arguments);
// With the credentials that LoginSession holds.
bool SendLogin();

}  // namespace quorvel
