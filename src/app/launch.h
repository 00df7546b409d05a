#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/platform.h"

namespace quorvel {

// A program that runs the client: the window, or the driver.
struct Program {
  std::string name;
  std::string description;
  Platform::Kind platform;
  // Where the optional argument SCRIPT goes, if the program takes one.
  std::string* script = nullptr;
};

// Reads the command line and the settings, sets the device up and gives what `run` gives. A failure
// is one line on standard error and a status that is not 0.
int Launch(int argc, char** argv, const Program& program, const std::function<int()>& run);

}  // namespace quorvel
