// Starts every test with the statics of a new process, so that tests can share one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "core/config/settings.h"
#include "core/shell/login_session.h"
#include "core/shell/static_data.h"
#include "device/status/show_bar.h"
#include "uikit/list/head_cache.h"

namespace quorvel {
namespace {

class FreshStatics : public testing::EmptyTestEventListener {
 public:
  FreshStatics() {
    if (const char* zone = std::getenv("TZ")) timeZone = zone;
  }

  void OnTestStart(const testing::TestInfo&) override {
    Settings::Current() = {};
    StaticData::Reset();
    LoginSession::UserId = LoginSession::Password = "";
    ShowBar::Reset();
    HeadCache::KeepOnly({});
    timeZone ? setenv("TZ", timeZone->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> timeZone;
};

[[maybe_unused]] const bool kIsListening = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStatics);  // takes it over
  return true;
}();

}  // namespace
}  // namespace quorvel
