#pragma once

#include <string>
#include <vector>

#include "practice_server/core/json.h"

namespace practice {

inline constexpr char kCounters[] = "<QDGetRealTimeMessage>";

inline bool Succeeded(const Json& reply) { return reply.at("success") == "1"; }

inline int64_t Number(const Json& text) { return std::stoll(text.get<std::string>()); }

// What each row of a list holds under `key`.
inline std::vector<std::string> Column(const Json& rows, const char* key) {
  std::vector<std::string> column;
  for (const Json& row : rows) column.push_back(row.at(key));
  return column;
}

}  // namespace practice
