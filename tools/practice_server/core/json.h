#pragma once

#include <nlohmann/json.hpp>

namespace practice {

using Json = nlohmann::json;

}  // namespace practice
