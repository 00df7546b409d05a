#pragma once

#include <optional>
#include <string>

#include "drive/driver.h"

namespace quorvel {

struct Answer {
  bool ok = false;
  std::string json;  // one line
};

// Runs one line of a script. A blank line or a comment has no answer.
std::optional<Answer> RunCommand(Driver& driver, std::string_view line);

}  // namespace quorvel
