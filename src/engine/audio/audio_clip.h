#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// A sound in memory: one channel of samples from -1 to 1.
struct AudioClip {
  std::string name;
  std::vector<float> samples;
  int sampleRate = 44100;

  float Seconds() const { return static_cast<float>(samples.size()) / sampleRate; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// "Audio/fapai" is the asset sounds/Audio/fapai.wav. Read once and shared; a missing or broken
// sound is logged once and gives null.
AudioClipPtr LoadAudioClip(std::string_view path);

}  // namespace quorvel
