#include "device/voice/gzip.h"
#include "device/voice/micro_phone_input.h"
#include "engine/platform/platform.h"
#include "support/screen_test.h"

namespace quorvel {
namespace {

class VoiceTest : public ScreenTest {
 protected:
  std::optional<std::string> Hold(double seconds) {
    if (!MicroPhoneInput::mng) Show("<MicroPhoneInput/>");
    MicroPhoneInput::mng->StartRecord();
    Wait(seconds);
    return MicroPhoneInput::mng->StopRecord();
  }
};

TEST_F(VoiceTest, AClipComesBackAsItWasRecorded) {
  Platform::Record().microphoneInput = {1, -1, 0.5f};
  const std::string bytes = Hold(1).value();
  EXPECT_EQ(bytes.substr(0, 2), "\x1f\x8b");
  EXPECT_EQ(depressBytesArray(bytes, 20'000)->substr(0, 6), "\xff\x7f\x01\x80\xff\x3f");

  const AudioClipPtr clip = MicroPhoneInput::micInputNotice(bytes);
  EXPECT_NEAR(clip->Seconds(), 1, 0.02);
  EXPECT_EQ(clip->samples[0], 1);
  EXPECT_EQ(clip->samples[1], -1);
}

TEST_F(VoiceTest, APressIsTooShortOrCappedAtTenSeconds) {
  EXPECT_FALSE(Hold(0.2));
  EXPECT_EQ(MicroPhoneInput::micInputNotice(Hold(12).value())->samples.size(), 80'000u);
  Platform::Record().microphones.clear();
  EXPECT_FALSE(Hold(1));
}

TEST_F(VoiceTest, BadBytesGiveNoClip) {
  const std::string good = pressBytesArray(std::string(6000, 'a'));
  for (const std::string& bytes :
       {std::string(), std::string("garbage"), good.substr(0, good.size() - 4),
        pressBytesArray("a"), pressBytesArray(std::string(2 << 20, 'a'))}) {
    EXPECT_FALSE(MicroPhoneInput::micInputNotice(bytes));
  }
}

}  // namespace
}  // namespace quorvel
