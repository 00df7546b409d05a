#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/audio/sample_conversion.h"
#include "engine/audio/speaker.h"
#include "engine/base/log.h"

namespace quorvel {
namespace {

constexpr SampleFormat kOutput{AUDIO_S16SYS, 2, 44100};
constexpr int kTracks = 32;
constexpr int kBufferFrames = 1024;

int MixerVolume(float volume) { return std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME); }

// An open sound card keeps a thread of the mixer's awake many times a second, also in silence. So
// the card is let go once nothing has played for a while, and opened again for the next sound.
class MixerSpeaker : public Speaker {
 public:
  explicit MixerSpeaker(double quietSeconds)
      : quiet(std::chrono::duration_cast<Duration>(std::chrono::duration<double>(quietSeconds))),
        closer([this](std::stop_token stop) { CloseWhenQuiet(stop); }) {}

  ~MixerSpeaker() override {
    closer.request_stop();
    closer.join();
    const std::lock_guard lock(mutex);
    if (!started.value_or(false)) return;
    if (isOpen) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Play(const AudioClip& clip, float volume, bool loop) override {
    const std::lock_guard lock(mutex);
    if (!Open()) return kNoVoice;
    lastSound = Clock::now();
    const int index = Mix_GroupAvailable(-1);
    if (index < 0) return kNoVoice;
    Track& track = tracks[index];
    track.samples = ConvertSamples<Uint8>(std::as_bytes(std::span(clip.samples)),
                                          {.rate = clip.sampleRate}, kOutput);
    track.chunk = {.abuf = track.samples.data(),
                   .alen = static_cast<Uint32>(track.samples.size()),
                   .volume = MIX_MAX_VOLUME};
    Mix_Volume(index, MixerVolume(volume));
    if (Mix_PlayChannel(index, &track.chunk, loop ? -1 : 0) < 0) return kNoVoice;
    track.loops = loop;
    opened.notify_one();
    return track.voice = ++last;
  }

  void Stop(Voice voice) override {
    const std::lock_guard lock(mutex);
    if (auto index = TrackOf(voice); index && isOpen) {
      Mix_HaltChannel(*index);
      tracks[*index].loops = false;
    }
  }

  void SetVolume(Voice voice, float volume) override {
    const std::lock_guard lock(mutex);
    if (auto index = TrackOf(voice); index && isOpen) Mix_Volume(*index, MixerVolume(volume));
  }

  bool IsPlaying(Voice voice) const override {
    const std::lock_guard lock(mutex);
    const auto index = TrackOf(voice);
    return index && isOpen && Mix_Playing(*index) != 0;
  }

 private:
  using Clock = std::chrono::steady_clock;
  using Duration = Clock::duration;

  // The mixer reads the samples on its own thread for as long as the track plays.
  struct Track {
    Voice voice = kNoVoice;
    std::vector<Uint8> samples;
    Mix_Chunk chunk{};
    bool loops = false;  // until stopped
  };

  // Whether the card is open now. Without a card that is said once, and stays so.
  bool Open() {
    if (isOpen) return true;
    if (started && !*started) return false;
    if (!started) {
      started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
      if (!*started) return Refuse();
    }
    if (Mix_OpenAudioDevice(kOutput.rate, kOutput.encoding, kOutput.channels, kBufferFrames,
                            nullptr, 0) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      started = false;
      return Refuse();
    }
    Mix_AllocateChannels(kTracks);
    return isOpen = true;
  }

  static bool Refuse() {
    LogWarning("没有可用的声卡，将不播放声音: {}", SDL_GetError());
    return false;
  }

  // Sleeps while the card is closed; while it is open, looks in once a quiet spell.
  void CloseWhenQuiet(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
      if (!isOpen) {
        opened.wait(lock, stop, [this] { return isOpen; });
        continue;
      }
      if (Mix_Playing(-1) != 0 || std::ranges::any_of(tracks, &Track::loops)) {
        lastSound = Clock::now();
      } else if (Clock::now() - lastSound >= quiet) {
        Mix_CloseAudio();
        isOpen = false;
        continue;
      }
      opened.wait_for(lock, stop, lastSound + quiet - Clock::now(), [] { return false; });
    }
  }

  std::optional<int> TrackOf(Voice voice) const {
    const auto found = std::ranges::find(tracks, voice, &Track::voice);
    if (voice == kNoVoice || found == tracks.end()) return {};
    return found - tracks.begin();
  }

  const Duration quiet;
  mutable std::mutex mutex;
  std::condition_variable_any opened;
  std::optional<bool> started;  // the sound system, once tried
  bool isOpen = false;
  Clock::time_point lastSound;
  std::array<Track, kTracks> tracks;
  Voice last = kNoVoice;
  std::jthread closer;
};

}  // namespace

std::unique_ptr<Speaker> MakeMixerSpeaker(double quietSeconds) {
  return std::make_unique<MixerSpeaker>(quietSeconds);
}

}  // namespace quorvel
