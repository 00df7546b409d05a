/*
 * Stores the two consents as preferences and runs the location service behind the first of them.
 * OnCreate and EnsureStarted check the GPS consent and then call StartGPS, which asks for the
 * permission and leaves the wait for the service to a coroutine. The flag `started` covers both a
 * start in progress and a successful one, and falls back to false on failure so that a later call
 * can try again. Readings depend on the service's live status, not on that flag.
 */
#include "device/location/get_gps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "device/location/android_runtime_permission.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"

namespace quorvel {
namespace {

constexpr float kAccuracyMetres = 300;
constexpr float kUpdateDistanceMetres = 300;
constexpr int kStartUpSeconds = 20;
constexpr float kEarthDiameterMetres = 12'756'274;

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

bool ServiceIs(Location::Status status) { return Platform::Location().GetStatus() == status; }

}  // namespace

QUORVEL_COMPONENT(GetGPS);

bool GetGPS::HasGpsConsent() { return Platform::Preferences().GetInt(PrefsConsentGps) == 1; }
bool GetGPS::HasIpConsent() { return Platform::Preferences().GetInt(PrefsConsentIp) == 1; }
void GetGPS::MarkGpsConsent() { Platform::Preferences().SetInt(PrefsConsentGps, 1); }
void GetGPS::MarkIpConsent() { Platform::Preferences().SetInt(PrefsConsentIp, 1); }

void GetGPS::EnsureStarted() {
  if (HasGpsConsent() && instance) instance->StartGPS();
}

void GetGPS::OnCreate() {
  if (!instance) instance = this;
  if (HasGpsConsent()) StartGPS();
}

void GetGPS::StartGPS() {
  // StartGPS itself does not check the consent; its callers in this class do.
  if (started) return;
  AndroidRuntimePermission::RequestLocation();
  // Set before the routine exists, so a second call during the wait returns early and the
  // routine's own verdict is not overwritten.
  started = true;
  gpsCoroutine.Stop();
  gpsCoroutine = StartRoutine(StartService());
}

Routine GetGPS::StartService() {
  if (!Platform::Location().IsEnabledByUser()) {
    LogInfo("GPS disabled by user");
    started = false;
    co_return;
  }
  Platform::Location().Start(kAccuracyMetres, kUpdateDistanceMetres);
  int maxWait = kStartUpSeconds;
  // Polls once a second, at most 20 times, while the service is initializing. A count of 0
  // afterwards is treated as a timeout.
  for (; ServiceIs(Location::Status::Initializing) && maxWait > 0; --maxWait) co_await Seconds(1);
  started = maxWait > 0 && !ServiceIs(Location::Status::Failed);
  Log(LogLevel::Info, started ? "GPS fix obtained" : "GPS init failed");
}

void GetGPS::StopGPS() {
  Platform::Location().Stop();
  started = false;
  gpsCoroutine.Stop();
}

bool GetGPS::HasFix() const { return ServiceIs(Location::Status::Running); }

float GetGPS::GetLongitude() const {
  return HasFix() ? Platform::Location().LastReading().longitude : 0;
}

float GetGPS::GetLatitude() const {
  return HasFix() ? Platform::Location().LastReading().latitude : 0;
}

// Haversine formula; the usual 2 * radius is folded into the diameter. Two points on the equator
// 180 degrees apart give b = 1, haversine = 1 and asin(1) = pi / 2, so about 20,037 km.
float GetGPS::Distance(float lng1, float lat1, float lng2, float lat2) {
  const float a = std::sin((Radians(lat1) - Radians(lat2)) / 2);
  const float b = std::sin(Radians(lng1 - lng2) / 2);
  const float haversine = a * a + std::cos(Radians(lat1)) * std::cos(Radians(lat2)) * b * b;
  // Rounding can take opposite points just past 1.
  return std::asin(std::sqrt(std::clamp(haversine, 0.f, 1.f))) * kEarthDiameterMetres;
}

}  // namespace quorvel
