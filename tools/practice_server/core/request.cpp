/*
 * Reads a request's positional arguments with checks that throw a Refusal, and completes replies
 * before they go to the client.
 */
#include "practice_server/core/request.h"

#include "practice_server/core/text.h"

namespace practice {
namespace {

constexpr char kBadArgument[] = "参数错误";

}  // namespace

void Link::Send(std::string_view route, Json values) {
  // Leaves an existing "success" alone, so the "0" set by Refuse survives.
  values.emplace("success", "1");
  // The lookup creates a missing message as null, so missing and empty texts get the same default.
  if (Json& message = values["message"]; message.is_null() || message == "") {
    message = values["success"] == "0" ? "操作失败" : "操作成功";
  }
  Deliver({{"m", route}, {"a", std::move(values)}});
}

User& Request::Sender() const {
  Require(link.user, "请先登录");
  return *link.user;
}

std::string Request::Text(size_t index) const {
  // Arrays and objects are refused; the number 5 reads as "5".
  Require(index < arguments.size() && arguments[index].is_primitive(), kBadArgument);
  const Json& argument = arguments[index];
  if (argument.is_null()) return {};
  return argument.is_string() ? argument.get<std::string>() : argument.dump();
}

int64_t Request::Number(size_t index) const {
  const auto number = ParseNumber(Text(index));
  Require(number.has_value(), kBadArgument);
  return *number;
}

int Request::Int(size_t index, int low, int high) const {
  // Compared in 64 bits, before the cast could cut off a large number.
  const int64_t number = Number(index);
  Require(number >= low && number <= high, kBadArgument);
  return static_cast<int>(number);
}

Page Request::PageAt(size_t index) const {
  return {.number = Int(index, 1), .size = index + 1 < Count() ? Int(index + 1, 1, 1000) : 10};
}

void Request::Refuse(const std::string& message, Json values) const {
  values["success"] = "0";
  values["message"] = message;
  Reply(std::move(values));
}

}  // namespace practice
