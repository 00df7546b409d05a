#pragma once

#include <array>
#include <optional>

#include "engine/audio/audio_channel.h"
#include "engine/scene/component.h"

namespace quorvel {

// One music channel and a few effect channels. A sound starts at once or, with false, not at all.
class SoundManager : public Component {
 public:
  static constexpr size_t kEffectChannels = 8;

  // `SoundManager::Play("Audio/turn")`: PlaySound on the registered manager, if there is one.
  static bool Play(std::string_view path) { return mng && mng->PlaySound(path); }

  // Silent when the user has switched off the sounds of the current scene.
  bool PlaySound(std::string_view path);
  // Ignores those switches, and can silence the music for the length of the sound.
  bool PlaySound(std::string_view path, bool closeMusic, std::optional<float> volume = {},
                 bool stopOtherSound = false);
  bool PlayMusic(std::string_view path, bool isLoop) { return musicAudio.Play(path, isLoop); }
  void StopMusic() { musicAudio.Stop(); }

  float MusicVolume() const { return musicVolume; }
  float SoundVolume() const { return allSoundVolume; }
  // False outside 0 to 1.
  bool SetMusicVolume(float volume);
  void SetAllSoundVolume(float volume);
  void ResetMusicVolume() { musicAudio.SetVolume(musicVolume); }

  static inline Ref<SoundManager> mng;

 private:
  void OnCreate() override;
  AudioChannel* GetFreeAudioSource();

  std::array<AudioChannel, kEffectChannels> soundAudios;
  AudioChannel musicAudio;
  float musicVolume = 1;
  float allSoundVolume = 1;
  Job musicReset;
};

}  // namespace quorvel
