#pragma once

#include <SDL2/SDL_audio.h>

#include <memory>
#include <span>
#include <vector>

// Only for the audio folder's own sources: it brings SDL with it.
namespace quorvel {

struct SampleFormat {
  SDL_AudioFormat encoding = AUDIO_F32SYS;
  int channels = 1;
  int rate = 0;
};

// Empty when SDL cannot convert between the two.
template <class Sample>
std::vector<Sample> ConvertSamples(std::span<const std::byte> bytes, SampleFormat from,
                                   SampleFormat to) {
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(from.encoding, from.channels, from.rate, to.encoding, to.channels,
                         to.rate),
      SDL_FreeAudioStream);
  if (!stream || SDL_AudioStreamPut(stream.get(), bytes.data(), bytes.size()) != 0) return {};
  SDL_AudioStreamFlush(stream.get());
  std::vector<Sample> samples(SDL_AudioStreamAvailable(stream.get()) / sizeof(Sample));
  SDL_AudioStreamGet(stream.get(), samples.data(), samples.size() * sizeof(Sample));
  return samples;
}

}  // namespace quorvel
