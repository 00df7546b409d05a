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
#include "engine/base/shared_library.h"

namespace quorvel {
namespace {

// The functions of SDL_mixer that the speaker calls, each named as SDL_mixer names it less "Mix_".
// The mixer and its codec libraries are opened after start, not by the loader.
struct MixerLibrary {
  decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_GroupAvailable) GroupAvailable;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_Volume) Volume;
};

// Throws MissingLibrary if SDL_mixer cannot be opened.
MixerLibrary OpenMixer() {
  static const SharedLibrary library("libSDL2_mixer-2.0.so.0");
  MixerLibrary mixer{};
  library.Find(mixer.OpenAudioDevice, "Mix_OpenAudioDevice");
  library.Find(mixer.CloseAudio, "Mix_CloseAudio");
  library.Find(mixer.AllocateChannels, "Mix_AllocateChannels");
  library.Find(mixer.GroupAvailable, "Mix_GroupAvailable");
  library.Find(mixer.PlayChannel, "Mix_PlayChannel");
  library.Find(mixer.HaltChannel, "Mix_HaltChannel");
  library.Find(mixer.Playing, "Mix_Playing");
  library.Find(mixer.Volume, "Mix_Volume");
  return mixer;
}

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
    if (isOpen) mixer->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Play(const AudioClip& clip, float volume, bool loop) override {
    const std::lock_guard lock(mutex);
    if (!Open()) return kNoVoice;
    lastSound = Clock::now();
    const int index = mixer->GroupAvailable(-1);
    if (index < 0) return kNoVoice;
    Track& track = tracks[index];
    track.samples = ConvertSamples<Uint8>(std::as_bytes(std::span(clip.samples)),
                                          {.rate = clip.sampleRate}, kOutput);
    track.chunk = {.abuf = track.samples.data(),
                   .alen = static_cast<Uint32>(track.samples.size()),
                   .volume = MIX_MAX_VOLUME};
    mixer->Volume(index, MixerVolume(volume));
    if (mixer->PlayChannel(index, &track.chunk, loop ? -1 : 0) < 0) return kNoVoice;
    track.loops = loop;
    opened.notify_one();
    return track.voice = ++last;
  }

  void Stop(Voice voice) override {
    const std::lock_guard lock(mutex);
    if (auto index = TrackOf(voice); index && isOpen) {
      mixer->HaltChannel(*index);
      tracks[*index].loops = false;
    }
  }

  void SetVolume(Voice voice, float volume) override {
    const std::lock_guard lock(mutex);
    if (auto index = TrackOf(voice); index && isOpen) mixer->Volume(*index, MixerVolume(volume));
  }

  bool IsPlaying(Voice voice) const override {
    const std::lock_guard lock(mutex);
    const auto index = TrackOf(voice);
    return index && isOpen && mixer->Playing(*index) != 0;
  }

  void PrepareAhead() override {
    OpenInBackground([] { OpenMixer(); });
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
      try {
        mixer = OpenMixer();
      } catch (const MissingLibrary& error) {
        started = false;
        return Refuse(error.what());
      }
      started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
      if (!*started) return Refuse(SDL_GetError());
    }
    if (mixer->OpenAudioDevice(kOutput.rate, kOutput.encoding, kOutput.channels, kBufferFrames,
                               nullptr, 0) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      started = false;
      return Refuse(SDL_GetError());
    }
    mixer->AllocateChannels(kTracks);
    return isOpen = true;
  }

  static bool Refuse(const char* reason) {
    LogWarning("没有可用的声卡，将不播放声音: {}", reason);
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
      if (mixer->Playing(-1) != 0 || std::ranges::any_of(tracks, &Track::loops)) {
        lastSound = Clock::now();
      } else if (Clock::now() - lastSound >= quiet) {
        mixer->CloseAudio();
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
  std::optional<MixerLibrary> mixer;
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
