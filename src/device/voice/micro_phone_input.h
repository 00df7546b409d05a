#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace quorvel {

// Records voice clips and decodes them. A clip's bytes are a gzip stream of signed 16-bit
// little-endian samples, one channel at 8000 a second.
class MicroPhoneInput : public Component {
 public:
  static constexpr int RECORD_TIME = 10;  // the longest clip, in seconds

  static Ref<MicroPhoneInput> GetSingleton() { return mng; }
  // A clip's bytes as a sound; null when they are corrupt or empty.
  static AudioClipPtr micInputNotice(std::string_view audios);
  static AudioClipPtr DepressClipData(std::span<const int16_t> intArr);

  void StartRecord();
  // None when the press was too short or nothing could be recorded.
  std::optional<std::string> StopRecord();

  static inline Ref<MicroPhoneInput> mng;

 private:
  void OnCreate() override;

  bool isCanUse = true;
  double startTimer = 0;
};

}  // namespace quorvel
