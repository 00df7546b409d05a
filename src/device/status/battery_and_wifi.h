#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace quorvel {

// The status strip: battery, the quality of the link to the server, and the time. Screens include
// the template "device/status_strip".
class BatteryAndWiFi : public Component {
 public:
  // Keeps the clock by the minute, for a strip that is not refreshed every frame.
  Routine UpdataTime();
  // The kernel's figure in per cent, or -1.
  static int GetBatteryLevel();
  // Shows a phone's own reports: "level|scale|status" and "strength|IP|MAC|network".
  void GetBatteryAnWifiData(std::string_view batteryData, std::string_view wifiData);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void ShowSignal(float roundTrip);
  void ShowTime();

  Ref<Slider> batterySlider;
  Ref<Node> chargingMark;
  Ref<Image> wifiImage;
  Ref<Label> timeText;
  int64_t shownMinute = -1;           // of the wall clock, counted from the epoch
  const char* shownSignal = nullptr;  // the icon's name
};

}  // namespace quorvel
