#pragma once

#include <string_view>

namespace quorvel {

// Asks for permissions where the system wants that at run time. Nothing waits for the answer.
class AndroidRuntimePermission {
 public:
  static void RequestLocation();
  static void Request(std::string_view permission);
  // 0 when the device is not Android.
  static int SdkInt();
};

}  // namespace quorvel
