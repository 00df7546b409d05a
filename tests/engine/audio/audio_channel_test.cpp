#include "engine/audio/audio_channel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/speaker.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"

namespace quorvel {
namespace {

class DesktopAudioTest : public testing::Test {
 protected:
  static void UseSoundDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

  TemporaryFolder folder;
  Platform platform{Platform::Kind::Desktop, {.dataFolder = folder.Path()}};
  AudioClipPtr clip =
      std::make_shared<AudioClip>(AudioClip{"hum", std::vector<float>(800, 0.5f), 8000});
  int warnings = 0;
  LogListener listener{
      [this](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; }};
};

TEST_F(DesktopAudioTest, ChannelsPlayAndStopApart) {
  UseSoundDriver("dummy");
  AudioChannel first;
  AudioChannel second;
  first.Play(clip, true);
  first.Stop();
  // The second takes over the mixer track that the first had.
  second.Play(clip, true);
  first.Stop();
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
}

TEST_F(DesktopAudioTest, AMissingSoundOrSoundCardIsLoggedOnce) {
  UseSoundDriver("absent");
  AudioChannel channel;
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(PlayOneShot("Audio/absent"));
    channel.Play(clip, true);
    EXPECT_FALSE(channel.IsPlaying());
  }
  EXPECT_EQ(warnings, 2);
}

// The threads that an open sound card keeps awake.
int MixerThreads() {
  int threads = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::ifstream(task.path() / "comm") >> name;
    threads += name.starts_with("SDLAudioP");
  }
  return threads;
}

TEST_F(DesktopAudioTest, TheSoundCardIsLetGoWhileQuietAndTakenAgainForTheNextSound) {
  UseSoundDriver("dummy");
  const std::unique_ptr<Speaker> speaker = MakeMixerSpeaker(0.2);
  const auto until = [](int threads) {
    for (int tries = 0; tries < 300 && MixerThreads() != threads; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return MixerThreads();
  };
  speaker->Play(*clip, 1, false);
  EXPECT_EQ(until(1), 1);
  EXPECT_EQ(until(0), 0);

  const Speaker::Voice voice = speaker->Play(*clip, 1, true);
  EXPECT_TRUE(speaker->IsPlaying(voice));
  EXPECT_EQ(until(1), 1);
  // A sound that plays on keeps the card.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_TRUE(speaker->IsPlaying(voice));
  EXPECT_EQ(MixerThreads(), 1);
}

// What reaches the card, through SDL's driver that writes the stream to a file: each clip at its
// volume, two at once summed wherever they overlap, and silence after them. The second may start a
// buffer later than the first, so the whole stream is weighed.
TEST_F(DesktopAudioTest, ClipsAreMixedAtTheirVolumes) {
  UseSoundDriver("disk");
  const std::filesystem::path file = folder.Path() / "card.raw";
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    const std::unique_ptr<Speaker> speaker = MakeMixerSpeaker(10);
    const auto quarter =
        std::make_shared<AudioClip>(AudioClip{"quarter", std::vector<float>(4410, 0.25f), 44100});
    const Speaker::Voice loud = speaker->Play(*quarter, 1, false);
    const Speaker::Voice soft = speaker->Play(*quarter, 0.5f, false);
    for (int tries = 0; tries < 300 && speaker->IsPlaying(soft); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(speaker->IsPlaying(loud));
    EXPECT_FALSE(speaker->IsPlaying(soft));
  }
  unsetenv("SDL_DISKAUDIOFILE");
  std::ifstream stream(file, std::ios::binary);
  std::vector<int16_t> samples;
  for (int16_t sample = 0; stream.read(reinterpret_cast<char*>(&sample), 2);) {
    samples.push_back(sample);
  }
  // A quarter of full scale, and half of that; both together where they overlap. Each is rounded
  // on its own.
  constexpr int kLoud = 8192;
  constexpr int kSoft = kLoud / 2;
  int64_t sum = 0;
  int strays = 0;
  for (const int16_t sample : samples) {
    sum += sample;
    strays += std::ranges::none_of(std::array{0, kSoft, kLoud, kLoud + kSoft},
                                   [sample](int level) { return std::abs(sample - level) <= 2; });
  }
  EXPECT_EQ(strays, 0);
  EXPECT_NEAR(static_cast<double>(sum), 2.0 * 4410 * (kLoud + kSoft), 2 * 2 * 4410);
  EXPECT_EQ(samples.back(), 0);
}

TEST_F(DesktopAudioTest, TheMicrophoneGivesAClipOfTheAskedLength) {
  UseSoundDriver("dummy");
  Platform::Microphone().Start(2, 8000);
  EXPECT_TRUE(Platform::Microphone().IsRecording());
  EXPECT_EQ(Platform::Microphone().Stop().size(), 16000u);
  EXPECT_FALSE(Platform::Microphone().IsRecording());
}

TEST(RecordedAudioTest, PackagedSoundsAreHeardUnlessMuted) {
  const Platform platform(Platform::Kind::Recording);
  AudioChannel channel;
  channel.Play("Audio/fapai");
  channel.SetMute(true);
  channel.Play("Audio/turn");
  EXPECT_EQ(Platform::Record().sounds, std::vector<std::string>{"Audio/fapai"});
  EXPECT_GT(LoadAudioClip("Audio/fapai")->Seconds(), 0.01);
}

}  // namespace
}  // namespace quorvel
