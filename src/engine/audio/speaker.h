#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace quorvel {

// The sound card. Screens use AudioChannel and PlayOneShot instead.
class Speaker {
 public:
  // One playing of a clip. A voice that has ended is ignored.
  using Voice = uint64_t;
  static constexpr Voice kNoVoice = 0;

  virtual ~Speaker() = default;
  virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  // Readies, off the caller's thread, what the first sound would otherwise wait for.
  virtual void PrepareAhead() {}
};

// Opens the sound card at the first sound, and lets it go after that many seconds with nothing
// playing. Without one it logs that once and stays silent.
std::unique_ptr<Speaker> MakeMixerSpeaker(double quietSeconds = 10);

}  // namespace quorvel
