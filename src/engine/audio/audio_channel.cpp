#include "engine/audio/audio_channel.h"

#include <algorithm>
#include <utility>

#include "engine/platform/platform.h"

namespace quorvel {

AudioChannel::~AudioChannel() {
  if (Platform::Exists()) Stop();
}

bool AudioChannel::Play(const AudioClipPtr& clip, bool loop) {
  if (!clip) return false;
  Stop();
  voice = Platform::Speaker().Play(*clip, HeardVolume(), loop);
  return true;
}

bool AudioChannel::Play(std::string_view path, bool loop) {
  return Play(LoadAudioClip(path), loop);
}

void AudioChannel::Stop() { Platform::Speaker().Stop(std::exchange(voice, Speaker::kNoVoice)); }

bool AudioChannel::IsPlaying() const { return Platform::Speaker().IsPlaying(voice); }

void AudioChannel::SetVolume(float newVolume) {
  volume = std::clamp(newVolume, 0.f, 1.f);
  ApplyVolume();
}

void AudioChannel::SetMute(bool newMute) {
  mute = newMute;
  ApplyVolume();
}

void AudioChannel::ApplyVolume() { Platform::Speaker().SetVolume(voice, HeardVolume()); }

bool PlayOneShot(std::string_view path, float volume) {
  const auto clip = LoadAudioClip(path);
  if (clip) Platform::Speaker().Play(*clip, volume, false);
  return clip != nullptr;
}

}  // namespace quorvel
