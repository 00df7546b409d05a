/*
 * Forwards a permission request to the platform from SDK level 23 on and returns without an
 * answer; below that, and off Android where the level is 0, it does nothing.
 */
#include "device/location/android_runtime_permission.h"

#include "engine/base/log.h"
#include "engine/platform/platform.h"

namespace quorvel {
namespace {

constexpr int kFirstSdkThatAsks = 23;
constexpr int kRequestCode = 2408;

}  // namespace

void AndroidRuntimePermission::RequestLocation() {
  Request("android.permission.ACCESS_FINE_LOCATION");
}

void AndroidRuntimePermission::Request(std::string_view permission) {
  if (permission.empty() || SdkInt() < kFirstSdkThatAsks) return;
  // A failed request is only logged, so callers such as GetGPS::StartGPS carry on.
  try {
    Platform::Permissions().Request(permission, kRequestCode);
  } catch (const std::exception& error) {
    LogWarning("[Perm] {}", error.what());
  }
}

int AndroidRuntimePermission::SdkInt() { return Platform::Permissions().SdkLevel(); }

}  // namespace quorvel
