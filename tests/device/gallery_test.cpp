#include <cstdlib>
#include <ctime>

#include "device/pictures/game_tools.h"
#include "engine/base/resources.h"
#include "engine/platform/platform.h"
#include "engine/render/bitmap.h"
#include "support/screen_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class GalleryTest : public ScreenTest {
 protected:
  GalleryTest() { Show(R"(<Plane color="#102030"><Include template="core/shell/tip"/></Plane>)"); }

  Bitmap LastSaved() const {
    return DecodePicture(ReadFile(device.gallery.back().file).value()).value();
  }

  DeviceRecord& device = Platform::Record();
  Sprite picture = Sprite::From(Bitmap(3, 2, {9, 8, 7, 255}));
};

TEST_F(GalleryTest, AScreenshotIsNamedAfterTheLocalTime) {
  setenv("TZ", "CST-8", 1);
  tzset();
  Clock::SetWallTime(1'741'309'502'000);  // 2025-03-07 09:05:02 there
  GameTools::CaptureScreenshot();
  Until("保存到相册成功");
  ASSERT_EQ(device.gallery.size(), 1u);
  EXPECT_EQ(device.gallery[0].title, "Screenshot_202537952.png");
  EXPECT_EQ(device.gallery[0].description, "Quorvel");
  EXPECT_EQ(LastSaved().At(719, 1279), (Pixel{0x10, 0x20, 0x30, 255}));
}

TEST_F(GalleryTest, APictureGetsOnePngEnding) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "Image.png"}, {"PaymentQRCode", "PaymentQRCode.png"}, {"a.PNG", "a.PNG"}};
  for (const auto& [name, fileName] : cases) {
    GameTools::SaveTextureToGallery(picture, name);
    Wait(0.1);
    EXPECT_EQ(device.gallery.back().file, Platform::DataFolder() / fileName);
  }
  Until("保存到图库成功");
  EXPECT_EQ(LastSaved().At(2, 1), (Pixel{9, 8, 7, 255}));
}

TEST_F(GalleryTest, AFailedWriteOrInsertIsNoSuccess) {
  std::filesystem::create_directory(Platform::DataFolder() / "taken.png");
  GameTools::SaveTextureToGallery(picture, "taken");
  Until("保存失败");
  EXPECT_THAT(TakeComplaints(), ElementsAre(StartsWith("[Gallery] save ")));
  Until([&] { return !Sees("保存失败"); });

  device.galleryFails = true;
  GameTools::CaptureScreenshot("shot.png");
  Until("保存失败");
  EXPECT_THAT(TakeComplaints(), ElementsAre(StartsWith("[Shot] gallery ")));
  EXPECT_THAT(device.scannedFiles, ElementsAre(Platform::DataFolder() / "shot.png"));
}

}  // namespace
}  // namespace quorvel
