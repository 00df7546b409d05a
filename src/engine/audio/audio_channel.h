#pragma once

#include "engine/audio/speaker.h"

namespace quorvel {

// Plays one clip at a time, and falls silent when it is destroyed. Keep it as a member.
class AudioChannel {
 public:
  AudioChannel() = default;
  ~AudioChannel();
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;

  // Replaces what is playing. False for a null clip.
  bool Play(const AudioClipPtr& clip, bool loop = false);
  // The same for a resource path, such as "Audio/fapai".
  bool Play(std::string_view path, bool loop = false);
  void Stop();
  bool IsPlaying() const;

  // From 0 to 1. Volume and mute also change the sound that is playing.
  void SetVolume(float newVolume);
  float Volume() const { return volume; }
  void SetMute(bool newMute);
  bool IsMuted() const { return mute; }

 private:
  float HeardVolume() const { return mute ? 0 : volume; }
  void ApplyVolume();

  Speaker::Voice voice = Speaker::kNoVoice;
  float volume = 1;
  bool mute = false;
};

// Plays a sound to its end, over whatever else plays. False when there is no such sound.
bool PlayOneShot(std::string_view path, float volume = 1);

}  // namespace quorvel
