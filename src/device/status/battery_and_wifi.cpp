#include "device/status/battery_and_wifi.h"

#include <algorithm>
#include <utility>

#include "core/net/net_mngr.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/resources.h"
#include "engine/base/strings.h"
#include "engine/platform/local_time.h"
#include "engine/platform/platform.h"

namespace quorvel {
namespace {

// The battery and the round trip tell nobody when they change, so they are read this often.
constexpr double kReadingSeconds = 1;
constexpr int64_t kMillisecondsPerMinute = 60'000;

}  // namespace

QUORVEL_COMPONENT(BatteryAndWiFi);

void BatteryAndWiFi::OnCreate() {
  batterySlider = Child<Slider>("Battery");
  chargingMark = Child("Battery/charging");
  wifiImage = Child<Image>("wifi");
  timeText = Child<Label>("time");
}

void BatteryAndWiFi::OnFrame() {
  const BatteryState battery = Platform::Battery().Read();
  batterySlider->SetValue(battery.level);
  chargingMark->SetActive(battery.charging);
  if (NetMngr::G_NetMngr) ShowSignal(NetMngr::GetLatency());
  ShowTime();
  // A sleeping loop wakes for the next reading or the next minute, whichever is first.
  const int64_t toMinute = kMillisecondsPerMinute - Clock::WallTime() % kMillisecondsPerMinute;
  WakeIn(std::min(kReadingSeconds, static_cast<double>(toMinute) / 1000));
}

// While a heartbeat is unanswered the last icon stays.
void BatteryAndWiFi::ShowSignal(float roundTrip) {
  if (roundTrip <= 0) return;
  const char* icon = roundTrip <= 70     ? "wifi/信号3"
                     : roundTrip <= 200  ? "wifi/信号2"
                     : roundTrip <= 1000 ? "wifi/信号1"
                                         : "wifi/信号0";
  // Asked every frame; the icon is looked up only when it changes.
  if (std::exchange(shownSignal, icon) != icon) wifiImage->SetSprite(LoadSprite(icon));
}

void BatteryAndWiFi::ShowTime() {
  // Asked every frame; what it shows changes once a minute.
  const int64_t wallTime = Clock::WallTime();
  const int64_t minute = wallTime / kMillisecondsPerMinute;
  if (minute == shownMinute) return;
  shownMinute = minute;
  const std::tm now = LocalTime(wallTime);
  timeText->SetText(fmt::format("{:02}:{:02}", now.tm_hour, now.tm_min));
}

Routine BatteryAndWiFi::UpdataTime() {
  while (true) {
    ShowTime();
    co_await Seconds(60 - LocalTime(Clock::WallTime()).tm_sec);
    LogDebug("开始新的一分钟");
  }
}

int BatteryAndWiFi::GetBatteryLevel() {
  return ParseInt(Trim(ReadFile("/sys/class/power_supply/battery/capacity").value_or("")))
      .value_or(-1);
}

void BatteryAndWiFi::GetBatteryAnWifiData(std::string_view batteryData, std::string_view wifiData) {
  LogDebug("电池 {} 网络 {}", batteryData, wifiData);
  if (const auto battery = Split(batteryData, '|'); battery.size() >= 3) {
    chargingMark->SetActive(battery[2] == "2");
    const double scale = ParseDouble(battery[1]).value_or(0);
    if (scale > 0) batterySlider->SetValue(ParseDouble(battery[0]).value_or(0) / scale);
  }
  const int strength = ParseInt(Split(wifiData, '|').front()).value_or(0);
  if (-50 < strength && strength < 0) wifiImage->SetSprite(LoadSprite("wifi/net_3g_1"));
  if (-70 < strength && strength < -50) wifiImage->SetSprite(LoadSprite("wifi/net_3g_2"));
  if (-150 < strength && strength < -70) wifiImage->SetSprite(LoadSprite("wifi/net_3g_3"));
}

}  // namespace quorvel
