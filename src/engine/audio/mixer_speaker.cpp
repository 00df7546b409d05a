#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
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

int MixVolume(float volume) {
  return std::lround(std::clamp(volume, 0.f, 1.f) * SDL_MIX_MAXVOLUME);
}

// Mixes its tracks into the sound card's stream itself: a few clips at a time need no mixing
// library, and SDL's mixing sums and clips them as one would. An open sound card keeps its thread
// awake many times a second, also in silence. So the card is let go once nothing has played for a
// while, and opened again for the next sound.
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
    Close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Play(const AudioClip& clip, float volume, bool loop) override {
    const std::lock_guard lock(mutex);
    if (!Open()) return kNoVoice;
    lastSound = Clock::now();
    const Held held(device);
    const auto free = std::ranges::find(tracks, false, &Track::isPlaying);
    if (free == tracks.end()) return kNoVoice;
    Track& track = *free;
    track.samples = ConvertSamples<Uint8>(std::as_bytes(std::span(clip.samples)),
                                          {.rate = clip.sampleRate}, kOutput);
    if (track.samples.empty()) return kNoVoice;
    track.played = 0;
    track.volume = MixVolume(volume);
    track.loops = loop;
    track.isPlaying = true;
    opened.notify_one();
    return track.voice = ++last;
  }

  void Stop(Voice voice) override {
    const std::lock_guard lock(mutex);
    if (Track* track = TrackOf(voice); track && device) {
      const Held held(device);
      track->isPlaying = track->loops = false;
    }
  }

  void SetVolume(Voice voice, float volume) override {
    const std::lock_guard lock(mutex);
    if (Track* track = TrackOf(voice); track && device) {
      const Held held(device);
      track->volume = MixVolume(volume);
    }
  }

  bool IsPlaying(Voice voice) const override {
    const std::lock_guard lock(mutex);
    const Track* track = TrackOf(voice);
    if (!track || !device) return false;
    const Held held(device);
    return track->isPlaying;
  }

 private:
  using Clock = std::chrono::steady_clock;
  using Duration = Clock::duration;

  // While it is held the card's thread is out of the callback, which alone reads and writes the
  // tracks meanwhile.
  class Held {
   public:
    explicit Held(SDL_AudioDeviceID device) : device(device) { SDL_LockAudioDevice(device); }
    ~Held() { SDL_UnlockAudioDevice(device); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

   private:
    SDL_AudioDeviceID device;
  };

  struct Track {
    Voice voice = kNoVoice;
    std::vector<Uint8> samples;  // in the card's format
    size_t played = 0;           // bytes
    int volume = SDL_MIX_MAXVOLUME;
    bool loops = false;  // until stopped
    bool isPlaying = false;
  };

  static void Fill(void* self, Uint8* stream, int length) {
    std::memset(stream, 0, static_cast<size_t>(length));
    for (Track& track : static_cast<MixerSpeaker*>(self)->tracks) {
      for (int at = 0; track.isPlaying && at < length;) {
        const size_t count =
            std::min(static_cast<size_t>(length - at), track.samples.size() - track.played);
        SDL_MixAudioFormat(stream + at, track.samples.data() + track.played, kOutput.encoding,
                           static_cast<Uint32>(count), track.volume);
        at += static_cast<int>(count);
        track.played += count;
        if (track.played < track.samples.size()) continue;
        track.played = 0;
        track.isPlaying = track.loops;
      }
    }
  }

  // Whether the card is open now. Without a card that is said once, and stays so.
  bool Open() {
    if (device) return true;
    if (started && !*started) return false;
    if (!started) {
      started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
      if (!*started) return Refuse();
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kOutput.rate;
    wanted.format = kOutput.encoding;
    wanted.channels = static_cast<Uint8>(kOutput.channels);
    wanted.samples = kBufferFrames;
    wanted.callback = Fill;
    wanted.userdata = this;
    // SDL converts to what the card takes.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      started = false;
      return Refuse();
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
  }

  void Close() {
    if (!device) return;
    SDL_CloseAudioDevice(std::exchange(device, 0));
    for (Track& track : tracks) track.isPlaying = track.loops = false;
  }

  static bool Refuse() {
    LogWarning("没有可用的声卡，将不播放声音: {}", SDL_GetError());
    return false;
  }

  bool IsAnyPlaying() const {
    const Held held(device);
    return std::ranges::any_of(tracks, &Track::isPlaying);
  }

  // Sleeps while the card is closed; while it is open, looks in once a quiet spell.
  void CloseWhenQuiet(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
      if (!device) {
        opened.wait(lock, stop, [this] { return device != 0; });
        continue;
      }
      if (IsAnyPlaying()) {
        lastSound = Clock::now();
      } else if (Clock::now() - lastSound >= quiet) {
        Close();
        continue;
      }
      opened.wait_for(lock, stop, lastSound + quiet - Clock::now(), [] { return false; });
    }
  }

  Track* TrackOf(Voice voice) {
    const auto found = std::ranges::find(tracks, voice, &Track::voice);
    return voice == kNoVoice || found == tracks.end() ? nullptr : &*found;
  }
  const Track* TrackOf(Voice voice) const {
    return const_cast<MixerSpeaker*>(this)->TrackOf(voice);
  }

  const Duration quiet;
  mutable std::mutex mutex;
  std::condition_variable_any opened;
  std::optional<bool> started;  // the sound system, once tried
  SDL_AudioDeviceID device = 0;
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
