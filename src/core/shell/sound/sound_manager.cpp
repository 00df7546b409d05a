#include "core/shell/sound/sound_manager.h"

#include "core/shell/static_data.h"

namespace quorvel {

QUORVEL_COMPONENT(SoundManager);

bool SoundManager::PlaySound(std::string_view path) {
  if (StaticData::selectScene == kGameScene && !StaticData::isMusic) return false;
  if (StaticData::selectScene == kMainScene && !StaticData::isinform) return false;
  AudioChannel* channel = GetFreeAudioSource();
  return channel && channel->Play(path);
}

bool SoundManager::PlaySound(std::string_view path, bool closeMusic, std::optional<float> volume,
                             bool stopOtherSound) {
  AudioChannel* channel = GetFreeAudioSource();
  const AudioClipPtr clip = LoadAudioClip(path);
  if (!channel || !clip) return false;
  if (closeMusic) musicAudio.SetVolume(0);
  if (stopOtherSound) {
    for (AudioChannel& other : soundAudios) other.Stop();
  }
  channel->SetVolume(volume.value_or(allSoundVolume));
  channel->Play(clip);
  musicReset.Stop();
  musicReset = After(clip->Seconds(), [this] { ResetMusicVolume(); });
  return true;
}

bool SoundManager::SetMusicVolume(float volume) {
  if (!(volume >= 0 && volume <= 1)) return false;
  musicVolume = volume;
  ResetMusicVolume();
  return true;
}

void SoundManager::SetAllSoundVolume(float volume) {
  for (AudioChannel& channel : soundAudios) channel.SetVolume(volume);
}

void SoundManager::OnCreate() {
  if (!mng) mng = this;
}

AudioChannel* SoundManager::GetFreeAudioSource() {
  for (AudioChannel& channel : soundAudios) {
    if (!channel.IsPlaying()) return &channel;
  }
  return nullptr;
}

}  // namespace quorvel
