#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/speaker.h"

// What the client asks of the device. Platform hands these out; all belong to the main thread.
namespace quorvel {

// The user's pictures. Both calls throw std::runtime_error when they fail.
class Gallery {
 public:
  virtual ~Gallery() = default;
  // Adds a copy of the file; an older picture of the same title stays.
  virtual void Insert(const std::filesystem::path& file, std::string_view title,
                      std::string_view description) = 0;
  // Asks the gallery to list the file where it lies.
  virtual void Scan(const std::filesystem::path& file) = 0;
};

// In degrees.
struct Coordinates {
  float longitude = 0;
  float latitude = 0;
};

// Where the device is.
class Location {
 public:
  enum class Status { Stopped, Initializing, Running, Failed };

  virtual ~Location() = default;
  virtual bool IsEnabledByUser() const = 0;
  virtual void Start(float accuracyMetres, float updateDistanceMetres) = 0;
  virtual void Stop() = 0;
  virtual Status GetStatus() const = 0;
  virtual Coordinates LastReading() const = 0;
};

// Run-time permissions. A request is not answered, and may throw std::runtime_error.
class Permissions {
 public:
  virtual ~Permissions() = default;
  // The Android SDK level; 0 elsewhere.
  virtual int SdkLevel() const = 0;
  virtual void Request(std::string_view permission, int requestCode) = 0;
};

// The status and navigation bars, in Android's flag values.
class SystemBars {
 public:
  virtual ~SystemBars() = default;
  virtual void SetWindowFlags(uint32_t flags) = 0;
  virtual void SetVisibility(uint32_t flags) = 0;
  virtual void SetStatusBarColor(uint32_t argb) = 0;
};

// The vibration motor.
class Vibrator {
 public:
  virtual ~Vibrator() = default;
  virtual void Vibrate() = 0;
};

struct BatteryState {
  float level = 1;        // 0 to 1; full on a machine without a battery
  bool charging = false;  // false once it is full
};

// The battery; cheap enough to read every frame.
class Battery {
 public:
  virtual ~Battery() = default;
  virtual BatteryState Read() = 0;
};

// The default microphone, one channel.
class Microphone {
 public:
  virtual ~Microphone() = default;
  virtual std::vector<std::string> DeviceNames() = 0;
  // Drops a running recording and starts one that keeps the first `seconds`.
  virtual void Start(int seconds, int sampleRate) = 0;
  // True from a successful Start until Stop.
  virtual bool IsRecording() const = 0;
  // The whole `seconds` as samples from -1 to 1, silent after what was heard.
  virtual std::vector<float> Stop() = 0;
};

// The system clipboard.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(std::string_view text) = 0;
  virtual std::string GetText() = 0;
};

// The system browser. It opens whatever it is given: check addresses from outside first.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual void Open(std::string_view url) = 0;
};

// The screen's power saving.
class Display {
 public:
  virtual ~Display() = default;
  virtual void KeepAwake(bool awake) = 0;
};

// One of each service.
struct Services {
  std::unique_ptr<Gallery> gallery;
  std::unique_ptr<Location> location;
  std::unique_ptr<Permissions> permissions;
  std::unique_ptr<SystemBars> systemBars;
  std::unique_ptr<Vibrator> vibrator;
  std::unique_ptr<Battery> battery;
  std::unique_ptr<Microphone> microphone;
  std::unique_ptr<Clipboard> clipboard;
  std::unique_ptr<Browser> browser;
  std::unique_ptr<Display> display;
  std::unique_ptr<Speaker> speaker;
};

}  // namespace quorvel
