#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/audio/sample_conversion.h"
#include "engine/audio/speaker.h"
#include "engine/base/log.h"

namespace quorvel {
namespace {

constexpr SampleFormat kOutput{AUDIO_S16SYS, 2, 44100};
constexpr int kTracks = 32;
constexpr int kBufferFrames = 1024;

int MixerVolume(float volume) { return std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME); }

class MixerSpeaker : public Speaker {
 public:
  ~MixerSpeaker() override {
    if (!opened.value_or(false)) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Play(const AudioClip& clip, float volume, bool loop) override {
    if (!opened) opened = Open();
    const int index = *opened ? Mix_GroupAvailable(-1) : -1;
    if (index < 0) return kNoVoice;
    Track& track = tracks[index];
    track.samples = ConvertSamples<Uint8>(std::as_bytes(std::span(clip.samples)),
                                          {.rate = clip.sampleRate}, kOutput);
    track.chunk = {.abuf = track.samples.data(),
                   .alen = static_cast<Uint32>(track.samples.size()),
                   .volume = MIX_MAX_VOLUME};
    Mix_Volume(index, MixerVolume(volume));
    if (Mix_PlayChannel(index, &track.chunk, loop ? -1 : 0) < 0) return kNoVoice;
    return track.voice = ++last;
  }

  void Stop(Voice voice) override {
    if (auto index = TrackOf(voice)) Mix_HaltChannel(*index);
  }

  void SetVolume(Voice voice, float volume) override {
    if (auto index = TrackOf(voice)) Mix_Volume(*index, MixerVolume(volume));
  }

  bool IsPlaying(Voice voice) const override {
    const auto index = TrackOf(voice);
    return index && Mix_Playing(*index) != 0;
  }

 private:
  // The mixer reads the samples on its own thread for as long as the track plays.
  struct Track {
    Voice voice = kNoVoice;
    std::vector<Uint8> samples;
    Mix_Chunk chunk{};
  };

  static bool Open() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudioDevice(kOutput.rate, kOutput.encoding, kOutput.channels,
                                       kBufferFrames, nullptr, 0) == 0) {
      Mix_AllocateChannels(kTracks);
      return true;
    }
    LogWarning("没有可用的声卡，将不播放声音: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }

  std::optional<int> TrackOf(Voice voice) const {
    const auto found = std::ranges::find(tracks, voice, &Track::voice);
    if (voice == kNoVoice || found == tracks.end()) return {};
    return found - tracks.begin();
  }

  std::optional<bool> opened;
  std::array<Track, kTracks> tracks;
  Voice last = kNoVoice;
};

}  // namespace

std::unique_ptr<Speaker> MakeMixerSpeaker() { return std::make_unique<MixerSpeaker>(); }

}  // namespace quorvel
