#pragma once

#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace quorvel {

// Unix milliseconds as the local "MM-dd"; anything else as it is.
std::string DetailDate(std::string_view raw);
// These two leave an unknown value as it is.
std::string SourceTypeName(std::string_view source);
std::string RevenueStatusName(std::string_view status);
Color RevenueStatusColor(std::string_view status);

}  // namespace quorvel
