#include "device/voice/micro_phone_input.h"

#include <algorithm>

#include "device/location/android_runtime_permission.h"
#include "device/voice/gzip.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/platform/platform.h"

namespace quorvel {
namespace {

constexpr int kSampleRate = 8000;
constexpr float kFullScale = 32767;
constexpr size_t kTooShortBytes = 5000;
// Well above the longest clip; it only stops a stream that unpacks without end.
constexpr size_t kLargestClipBytes = 1 << 20;

bool HasDevice() {
  const bool found = !Platform::Microphone().DeviceNames().empty();
  if (!found) LogInfo("No Record Device!");
  return found;
}

std::string SampleBytes(std::span<const float> samples) {
  std::string bytes;
  for (float sample : samples) {
    const int value = ToInt(std::clamp(sample, -1.f, 1.f) * kFullScale);
    bytes += static_cast<char>(value);
    bytes += static_cast<char>(value >> 8);
  }
  return bytes;
}

}  // namespace

QUORVEL_COMPONENT(MicroPhoneInput);

void MicroPhoneInput::OnCreate() {
  if (!mng) mng = this;
  AndroidRuntimePermission::Request("android.permission.RECORD_AUDIO");
  const auto micArray = Platform::Microphone().DeviceNames();
  for (const std::string& name : micArray) LogInfo("device name = {}", name);
  isCanUse = !micArray.empty();
  if (!isCanUse) LogInfo("no mic device");
}

void MicroPhoneInput::StartRecord() {
  startTimer = Clock::Now();
  if (isCanUse && HasDevice()) Platform::Microphone().Start(RECORD_TIME, kSampleRate);
}

std::optional<std::string> MicroPhoneInput::StopRecord() {
  const double talkTimer = Clock::Now() - startTimer;
  if (!isCanUse || !HasDevice() || !Platform::Microphone().IsRecording()) return {};
  const std::vector<float> samples = Platform::Microphone().Stop();
  const size_t count = std::min(static_cast<size_t>(talkTimer * kSampleRate) + 1, samples.size());
  const std::string bytes = SampleBytes(std::span(samples).first(count));
  if (bytes.size() > kTooShortBytes) return pressBytesArray(bytes);
  LogInfo("录音时间太短！");
  return {};
}

AudioClipPtr MicroPhoneInput::micInputNotice(std::string_view audios) {
  const std::string bytes = depressBytesArray(audios, kLargestClipBytes).value_or("");
  std::vector<int16_t> intArr;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    intArr.push_back(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
  }
  return DepressClipData(intArr);
}

AudioClipPtr MicroPhoneInput::DepressClipData(std::span<const int16_t> intArr) {
  if (intArr.empty()) {
    LogInfo("get intarr clipdata is null");
    return nullptr;
  }
  AudioClip clip{.name = "playRecordClip", .sampleRate = kSampleRate};
  for (int16_t value : intArr) clip.samples.push_back(value / kFullScale);
  return std::make_shared<AudioClip>(std::move(clip));
}

}  // namespace quorvel
