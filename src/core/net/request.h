#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// One positional argument of a request: a text, an integer, a boolean or null.
class Argument {
 public:
  Argument(std::string_view text);
  Argument(const std::string& text) : Argument(std::string_view(text)) {}
  Argument(const char* text) : Argument(std::string_view(text)) {}
  Argument(std::nullptr_t) : json("null") {}
  template <std::integral Integer>
  Argument(Integer number) : json(std::to_string(number)) {}
  template <std::integral Boolean>
  requires std::same_as<Boolean, bool> Argument(Boolean flag) : json(flag ? "true" : "false") {}

  const std::string& ToJson() const { return json; }

 private:
  std::string json;
};

// The arguments of a request in the route's order: `{clubId, page, 10}`, or a list of texts.
class Arguments {
 public:
  Arguments() = default;
  Arguments(std::initializer_list<Argument> items) : items(items) {}
  Arguments(const std::vector<std::string>& texts) : items(texts.begin(), texts.end()) {}

  void Add(Argument item) { items.push_back(std::move(item)); }
  // Without blanks: ["7",1,10].
  std::string ToJson() const;

 private:
  std::vector<Argument> items;
};

// The JSON text {"m":route,"a":arguments}.
std::string RequestEnvelope(std::string_view route, const Arguments& arguments);

}  // namespace quorvel
