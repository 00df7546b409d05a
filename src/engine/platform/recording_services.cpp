#include "engine/platform/recording_services.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace quorvel {
namespace {

template <class Service>
class Recording : public Service {
 public:
  explicit Recording(DeviceRecord& record) : record(record) {}

 protected:
  DeviceRecord& record;
};

class RecordingGallery : public Recording<Gallery> {
 public:
  using Recording::Recording;

  void Insert(const std::filesystem::path& file, std::string_view title,
              std::string_view description) override {
    if (record.galleryFails) throw std::runtime_error("相册不可用");
    record.gallery.push_back({file, std::string(title), std::string(description)});
  }
  void Scan(const std::filesystem::path& file) override { record.scannedFiles.push_back(file); }
};

class RecordingLocation : public Recording<Location> {
 public:
  using Recording::Recording;

  bool IsEnabledByUser() const override { return record.position.has_value(); }
  void Start(float, float) override {
    ++record.locationStarts;
    record.locationStatus = record.locationStatusAfterStart;
  }
  void Stop() override { record.locationStatus = Status::Stopped; }
  Status GetStatus() const override { return record.locationStatus; }
  Coordinates LastReading() const override { return record.position.value_or(Coordinates{}); }
};

class RecordingPermissions : public Recording<Permissions> {
 public:
  using Recording::Recording;

  int SdkLevel() const override { return record.sdkLevel; }
  void Request(std::string_view permission, int requestCode) override {
    record.permissionRequests.push_back({std::string(permission), requestCode});
  }
};

class RecordingSystemBars : public Recording<SystemBars> {
 public:
  using Recording::Recording;

  void SetWindowFlags(uint32_t flags) override { record.windowFlags.push_back(flags); }
  void SetVisibility(uint32_t flags) override { record.barVisibility.push_back(flags); }
  void SetStatusBarColor(uint32_t argb) override { record.statusBarColors.push_back(argb); }
};

class RecordingVibrator : public Recording<Vibrator> {
 public:
  using Recording::Recording;

  void Vibrate() override { ++record.vibrations; }
};

class RecordingBattery : public Recording<Battery> {
 public:
  using Recording::Recording;

  BatteryState Read() override { return record.battery; }
};

class RecordingMicrophone : public Recording<Microphone> {
 public:
  using Recording::Recording;

  std::vector<std::string> DeviceNames() override { return record.microphones; }
  void Start(int seconds, int sampleRate) override {
    length = static_cast<size_t>(seconds) * sampleRate;
  }
  bool IsRecording() const override { return length > 0; }
  std::vector<float> Stop() override {
    auto samples = record.microphoneInput;
    samples.resize(std::exchange(length, 0));
    return samples;
  }

 private:
  size_t length = 0;
};

class RecordingClipboard : public Recording<Clipboard> {
 public:
  using Recording::Recording;

  void SetText(std::string_view text) override { record.clipboard = text; }
  std::string GetText() override { return record.clipboard; }
};

class RecordingBrowser : public Recording<Browser> {
 public:
  using Recording::Recording;

  void Open(std::string_view url) override { record.links.emplace_back(url); }
};

class RecordingDisplay : public Recording<Display> {
 public:
  using Recording::Recording;

  void KeepAwake(bool awake) override { record.keptAwake = awake; }
};

class RecordingSpeaker : public Recording<Speaker> {
 public:
  using Recording::Recording;

  Voice Play(const AudioClip& clip, float volume, bool loop) override {
    if (volume > 0) record.sounds.push_back(clip.name);
    ++last;
    if (loop || record.soundsKeepPlaying) looping[last] = loop;
    return last;
  }
  void Stop(Voice voice) override { looping.erase(voice); }
  void SetVolume(Voice, float) override {}
  bool IsPlaying(Voice voice) const override {
    auto found = looping.find(voice);
    return found != looping.end() && (found->second || record.soundsKeepPlaying);
  }

 private:
  Voice last = kNoVoice;
  std::map<Voice, bool> looping;
};

}  // namespace

Services MakeRecordingServices(DeviceRecord& record) {
  return {.gallery = std::make_unique<RecordingGallery>(record),
          .location = std::make_unique<RecordingLocation>(record),
          .permissions = std::make_unique<RecordingPermissions>(record),
          .systemBars = std::make_unique<RecordingSystemBars>(record),
          .vibrator = std::make_unique<RecordingVibrator>(record),
          .battery = std::make_unique<RecordingBattery>(record),
          .microphone = std::make_unique<RecordingMicrophone>(record),
          .clipboard = std::make_unique<RecordingClipboard>(record),
          .browser = std::make_unique<RecordingBrowser>(record),
          .display = std::make_unique<RecordingDisplay>(record),
          .speaker = std::make_unique<RecordingSpeaker>(record)};
}

}  // namespace quorvel
