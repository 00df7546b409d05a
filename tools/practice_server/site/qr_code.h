#pragma once

#include <optional>
#include <string>

namespace practice {

// A PNG of `size` pixels a side with a white edge of at least `margin`. None when `data` is empty
// or does not fit.
std::optional<std::string> QrCodePng(const std::string& data, int size, int margin);

}  // namespace practice
