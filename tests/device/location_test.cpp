#include "device/location/get_gps.h"
#include "engine/platform/platform.h"
#include "support/screen_test.h"

namespace quorvel {
namespace {

class LocationTest : public ScreenTest {
 protected:
  DeviceRecord& device = Platform::Record();
};

TEST_F(LocationTest, OnlyGpsConsentStartsTheServiceAndOnlyOnce) {
  device.position = Coordinates{121.5f, 25};
  Platform::Preferences().SetInt("qv_gps_lock_consent", 2);
  const Ref<Node> node = Show("<GetGPS/>");
  GetGPS::MarkIpConsent();
  GetGPS::EnsureStarted();
  EXPECT_TRUE(GetGPS::HasIpConsent());
  EXPECT_EQ(GetGPS::instance->GetLongitude(), 0);

  GetGPS::MarkGpsConsent();
  GetGPS::EnsureStarted();
  GetGPS::EnsureStarted();
  EXPECT_EQ(device.locationStarts, 1);
  ASSERT_EQ(device.permissionRequests.size(), 1u);
  EXPECT_EQ(device.permissionRequests[0].requestCode, 2408);
  EXPECT_EQ(GetGPS::instance->GetLongitude(), 121.5f);
  EXPECT_EQ(GetGPS::instance->GetLatitude(), 25);

  node->Destroy();
  EXPECT_EQ(device.locationStatus, Location::Status::Stopped);
}

TEST_F(LocationTest, AStartThatFailedIsTriedAgain) {
  device.sdkLevel = 22;
  GetGPS::MarkGpsConsent();
  Show("<GetGPS/>");
  EXPECT_THAT(LogLines(), testing::Contains("GPS disabled by user"));

  device.position = Coordinates{1, 2};
  device.locationStatusAfterStart = Location::Status::Initializing;
  GetGPS::EnsureStarted();
  Wait(19);
  GetGPS::EnsureStarted();
  EXPECT_EQ(device.locationStarts, 1);
  EXPECT_EQ(GetGPS::instance->GetLatitude(), 0);

  Wait(2);
  GetGPS::EnsureStarted();
  EXPECT_EQ(device.locationStarts, 2);
  EXPECT_TRUE(device.permissionRequests.empty());
}

TEST_F(LocationTest, DistancesFollowTheGreatCircle) {
  EXPECT_EQ(GetGPS::Distance(0, 0, 0, 0), 0);
  EXPECT_NEAR(GetGPS::Distance(10, 30, 10, 31), 111'319, 5);
  EXPECT_NEAR(GetGPS::Distance(10, 60, 11, 60), 55'659, 5);
}

}  // namespace
}  // namespace quorvel
