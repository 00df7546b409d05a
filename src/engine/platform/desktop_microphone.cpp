#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/base/log.h"
#include "engine/platform/desktop_services.h"

namespace quorvel {
namespace {

class DesktopMicrophone : public Microphone {
 public:
  ~DesktopMicrophone() override {
    Close();
    if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::vector<std::string> DeviceNames() override {
    std::vector<std::string> names;
    const int count = StartAudio() ? SDL_GetNumAudioDevices(SDL_TRUE) : 0;
    for (int i = 0; i < count; ++i) {
      if (const char* name = SDL_GetAudioDeviceName(i, SDL_TRUE)) names.emplace_back(name);
    }
    return names;
  }

  void Start(int seconds, int sampleRate) override {
    Close();
    samples.assign(static_cast<size_t>(seconds) * sampleRate, 0);
    heard = 0;
    const SDL_AudioSpec format{.freq = sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = 256,
                               .callback = Hear,
                               .userdata = this};
    if (StartAudio()) device = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);
    if (device == 0) return LogWarning("无法打开麦克风: {}", SDL_GetError());
    SDL_PauseAudioDevice(device, 0);
  }

  bool IsRecording() const override { return device != 0; }

  std::vector<float> Stop() override {
    Close();
    return std::exchange(samples, {});
  }

 private:
  // Runs on SDL's thread, which has the samples to itself until the device is closed.
  static void Hear(void* self, Uint8* bytes, int size) {
    auto& microphone = *static_cast<DesktopMicrophone*>(self);
    const size_t count =
        std::min(size / sizeof(float), microphone.samples.size() - microphone.heard);
    if (count > 0) std::memcpy(&microphone.samples[microphone.heard], bytes, count * sizeof(float));
    microphone.heard += count;
  }

  bool StartAudio() {
    if (!audioStarted) audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    return audioStarted;
  }

  void Close() {
    if (device != 0) SDL_CloseAudioDevice(std::exchange(device, 0));
  }

  bool audioStarted = false;
  SDL_AudioDeviceID device = 0;
  std::vector<float> samples;
  size_t heard = 0;
};

}  // namespace

std::unique_ptr<Microphone> MakeDesktopMicrophone() {
  return std::make_unique<DesktopMicrophone>();
}

}  // namespace quorvel
