#pragma once

#include "engine/scene/component.h"

namespace quorvel {

// The user's consent to a table's GPS and IP limits, and the location service that the first of
// them starts. One instance lives for the whole run.
class GetGPS : public Component {
 public:
  static constexpr std::string_view PrefsConsentGps = "qv_gps_lock_consent";
  static constexpr std::string_view PrefsConsentIp = "qv_ip_lock_consent";

  static bool HasGpsConsent();
  static bool HasIpConsent();
  static void MarkGpsConsent();
  static void MarkIpConsent();
  // Does nothing without consent or without an instance.
  static void EnsureStarted();
  static Ref<GetGPS> GetSingleton() { return instance; }
  // Metres along the great circle between two points given in degrees.
  static float Distance(float lng1, float lat1, float lng2, float lat2);

  void StartGPS();
  void StopGPS();
  bool HasFix() const;
  // 0 without a fix.
  float GetLongitude() const;
  float GetLatitude() const;

  static inline Ref<GetGPS> instance;

 private:
  void OnCreate() override;
  void OnDestroy() override { StopGPS(); }
  Routine StartService();

  bool started = false;
  Job gpsCoroutine;
};

}  // namespace quorvel
