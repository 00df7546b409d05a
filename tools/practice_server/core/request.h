#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "practice_server/core/json.h"
#include "practice_server/core/link.h"

namespace practice {

// Thrown anywhere below a handler: the request is answered with "success" "0" and this message.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const std::string& refusal) {
  if (!condition) throw Refusal(refusal);
}

// One page of a list, counted from 1.
struct Page {
  // The value of "allPage": at least 1.
  int Count(size_t items) const { return std::max(1, (static_cast<int>(items) + size - 1) / size); }
  bool IsPastEnd(size_t items) const { return number > Count(items); }
  // A JSON array of `toRow(item)` for the items on this page.
  Json Rows(const auto& items, auto toRow) const {
    Json rows = Json::array();
    const size_t first = static_cast<size_t>(number - 1) * size;
    for (size_t i = first; i < std::min(first + size, items.size()); ++i) {
      rows.push_back(toRow(items[i]));
    }
    return rows;
  }

  int number = 1;
  int size = 10;
};

// A route with its positional arguments. A missing or malformed argument refuses the request.
class Request {
 public:
  Request(Link& link, std::string route, Json arguments)
      : link(link), route(std::move(route)), arguments(std::move(arguments)) {}

  User& Sender() const;

  size_t Count() const { return arguments.size(); }
  // Texts and integers are read as one another; null reads as the empty text.
  std::string Text(size_t index) const;
  int64_t Number(size_t index) const;
  int Int(size_t index, int low = INT32_MIN, int high = INT32_MAX) const;
  // "1" or "0".
  bool Switch(size_t index) const { return Int(index, 0, 1) == 1; }
  // The page number at `index`, and the page size after it (10 when the request ends there).
  Page PageAt(size_t index) const;

  // Sent at once, so pushes may go before and after. `values` may set "success" and "message".
  void Reply(Json values = Json::object()) const { link.Send(route, std::move(values)); }
  void Refuse(const std::string& message, Json values = Json::object()) const;

  Link& link;
  const std::string route;

 private:
  Json arguments;
};

}  // namespace practice
