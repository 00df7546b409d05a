#pragma once

#include <stdexcept>

namespace quorvel {

// Bytes cannot be cut into frames, encrypted or decrypted. The text never quotes them.
class WireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quorvel
