#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>

#include "core/net/net_mngr.h"
#include "device/status/battery_and_wifi.h"
#include "device/status/show_bar.h"
#include "engine/platform/platform.h"
#include "support/fake_server.h"
#include "support/screen_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

class StatusTest : public ScreenTest {
 protected:
  FakeServer server;
  DeviceRecord& device = Platform::Record();
};

TEST_F(StatusTest, OnlyChangedBarFlagsReachThePlatform) {
  using enum ShowBar::States;
  for (auto state : {TranslucentOverContent, TranslucentOverContent, Hidden, Visible, Hidden,
                     VisibleOverContent}) {
    ShowBar::SetStatusBarState(state);
  }
  ShowBar::SetDimmed(true);
  ShowBar::SetStatusBarColor(0xFF112233);
  EXPECT_THAT(device.windowFlags,
              ElementsAre(0x04000900u, 0x04000500u, 0x800u, 0x500u, 0x900u, 0x80000900u));
  EXPECT_THAT(device.barVisibility, ElementsAre(0x400u, 0u, 0x400u, 0x401u));
  EXPECT_THAT(device.statusBarColors, ElementsAre(0xFF000000u, 0xFF112233u));
}

TEST_F(StatusTest, TheStripShowsTimeSignalAndBattery) {
  setenv("TZ", "CST-8", 1);
  tzset();
  Clock::SetWallTime((1 * 60 + 5) * 60'000);
  device.battery = {.level = 0.6f, .charging = true};
  Show("<NetMngr/>");
  Show(R"(
    <Plane>
      <Image sprite="img/1"/>
      <Include template="device/status_strip" top="12"/>
    </Plane>)");
  const Ref<Node> strip = Locate("/StatusStrip");
  EXPECT_EQ(TextAt("/time"), "09:05");
  EXPECT_NEAR(strip->Child<Slider>("Battery")->Value(), 0.6, 1e-6);
  EXPECT_TRUE(Locate("/charging"));

  const std::pair<float, const char*> bands[] = {{1001, "wifi/信号0"},
                                                 {70, "wifi/信号3"},
                                                 {1000, "wifi/信号1"},
                                                 {200, "wifi/信号2"},
                                                 {0, "wifi/信号2"}};
  for (const auto& [roundTrip, icon] : bands) {
    server.latency = roundTrip;
    RunFrame();
    EXPECT_EQ(strip->Child<Image>("wifi")->GetSprite().Name(), icon) << roundTrip;
  }
  Shot("device/status_strip");

  device.battery = {};
  RunFrame();
  EXPECT_FALSE(Locate("/charging"));
}

TEST_F(StatusTest, TheStripKeepsTimeSignalAndBatteryWhileTheLoopSleeps) {
  setenv("TZ", "CST-8", 1);
  tzset();
  Clock::SetWallTime((1 * 60 + 5) * 60'000 + 30'000);
  server.latency = 1001;
  Show("<NetMngr/>");
  Show(R"(<Plane><Include template="device/status_strip"/></Plane>)");
  const Ref<Node> strip = Locate("/StatusStrip");
  Doze(5);
  ASSERT_EQ(TextAt("/time"), "09:05");

  const struct {
    const char* what;
    std::function<void()> change;
    double seconds;
    std::function<bool()> shows;
  } cases[] = {
      {"the next minute", [] {}, 30, [&] { return TextAt("/time") == "09:06"; }},
      {"a battery running low", [&] { device.battery = {.level = 0.2f}; }, 2,
       [&] { return std::abs(strip->Child<Slider>("Battery")->Value() - 0.2) < 1e-6; }},
      {"a charger plugged in", [&] { device.battery = {.level = 0.2f, .charging = true}; }, 2,
       [&] { return static_cast<bool>(Locate("/charging")); }},
      {"a quicker round trip", [&] { server.latency = 70; }, 2,
       [&] { return strip->Child<Image>("wifi")->GetSprite().Name() == "wifi/信号3"; }},
  };
  for (const auto& each : cases) {
    each.change();
    Doze(each.seconds);
    EXPECT_TRUE(each.shows()) << each.what;
  }
}

}  // namespace
}  // namespace quorvel
