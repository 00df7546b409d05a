#pragma once

#include <string>

namespace quorvel {

// A random GUID as 32 lower-case hexadecimal digits, fit to serve as a secret.
std::string NewGuid();

}  // namespace quorvel
