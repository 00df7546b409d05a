#include "login/login_requests.h"

#include "core/net/net_mngr.h"
#include "core/net/wire_error.h"
#include "core/shell/login_session.h"
#include "engine/base/log.h"

namespace quorvel {

bool SendIfAble(std::string_view route, const Arguments& arguments) {
  try {
    return NetMngr::TrySend(route, arguments);
  } catch (const MissingObject& error) {
    LogDebug("[Login] {}", error.what());
  } catch (const WireError& error) {
    LogOnce(fmt::format("[Login] {}", error.what()));
  }
  return false;
}

bool SendLogin() { return SendIfAble("a/QDLogin", LoginSession::BuildLoginArgs()); }

}  // namespace quorvel
