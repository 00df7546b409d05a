#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/audio/sample_conversion.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"

namespace quorvel {
namespace {

AudioClipPtr ReadClip(std::string_view path) {
  const auto file = FindResource("sounds", path, "wav");
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!file || !SDL_LoadWAV(file->c_str(), &format, &bytes, &size)) {
    LogOnce(fmt::format("找不到声音: {}", path));
    return nullptr;
  }
  auto samples =
      ConvertSamples<float>(std::as_bytes(std::span(bytes, size)),
                            {format.format, format.channels, format.freq}, {.rate = format.freq});
  SDL_FreeWAV(bytes);
  return std::make_shared<AudioClip>(AudioClip{std::string(path), std::move(samples), format.freq});
}

}  // namespace

AudioClipPtr LoadAudioClip(std::string_view path) {
  static std::map<std::string, AudioClipPtr> clips;
  auto [entry, isNew] = clips.try_emplace(std::string(path));
  if (isNew) entry->second = ReadClip(path);
  return entry->second;
}

}  // namespace quorvel
