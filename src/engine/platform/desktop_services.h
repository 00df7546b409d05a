#pragma once

#include "engine/platform/services.h"

// The services that a Linux desktop really has.
namespace quorvel {

std::unique_ptr<Gallery> MakeFolderGallery(std::filesystem::path folder);
std::unique_ptr<Battery> MakeDesktopBattery();
std::unique_ptr<Microphone> MakeDesktopMicrophone();
std::unique_ptr<Clipboard> MakeDesktopClipboard();
std::unique_ptr<Browser> MakeDesktopBrowser();
std::unique_ptr<Display> MakeDesktopDisplay();

}  // namespace quorvel
