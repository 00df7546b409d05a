#pragma once

#include "engine/platform/services.h"

namespace quorvel {

// A make-believe device: what it was asked to do, and how it answers.
struct DeviceRecord {
  struct GalleryEntry {
    std::filesystem::path file;
    std::string title;
    std::string description;
  };
  struct PermissionRequest {
    std::string permission;
    int requestCode = 0;
  };

  std::vector<std::string> links;
  std::vector<std::string> sounds;  // clip names, such as "Audio/fapai"; silent plays are left out
  std::string clipboard;
  int vibrations = 0;
  bool keptAwake = false;
  std::vector<GalleryEntry> gallery;
  std::vector<std::filesystem::path> scannedFiles;
  std::vector<PermissionRequest> permissionRequests;
  int locationStarts = 0;
  Location::Status locationStatus = Location::Status::Stopped;
  std::vector<uint32_t> windowFlags;
  std::vector<uint32_t> barVisibility;
  std::vector<uint32_t> statusBarColors;

  // Tests set these.
  bool galleryFails = false;
  std::optional<Coordinates> position;  // none: the user has switched location off
  Location::Status locationStatusAfterStart = Location::Status::Running;
  int sdkLevel = 30;
  BatteryState battery;
  std::vector<std::string> microphones{"microphone"};
  std::vector<float> microphoneInput;
  bool soundsKeepPlaying = false;  // otherwise a sound that does not loop is over at once
};

// The record must outlive the services.
Services MakeRecordingServices(DeviceRecord& record);

}  // namespace quorvel
