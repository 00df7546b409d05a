#include "stress/mutation.h"

#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

using Json = nlohmann::json;

constexpr int kTooMany = 70;

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

std::vector<Json> Replacements(const Json& value) {
  std::vector<Json> all = {nullptr, true, Json::array(), Json::object(), "", "x", 0, -1, 9, 0.5};
  if (value.is_primitive()) {
    all.insert(all.end(), {2147483647, -2147483648LL, 1e18, 1e300, "|", Repeated("长😀", 2000)});
  }
  if (value.is_string()) {
    const std::string text = value;
    all.emplace_back(text.substr(0, text.find_first_of("|,&-:")));
    all.emplace_back(Repeated(text + "|", kTooMany));
    all.emplace_back("-1|2147483647|" + text);
  }
  if (value.is_array() && !value.empty()) {
    all.push_back(Json::array({value.front()}));
    all.emplace_back(std::vector<Json>(kTooMany, value.front()));
  }
  return all;
}

void Mutate(Json& root, Json& value, std::vector<std::string>& into) {
  const Json whole = value;
  for (const Json& replacement : Replacements(whole)) {
    value = replacement;
    into.push_back(root.dump());
  }
  value = whole;
  if (value.is_array() && !value.empty()) Mutate(root, value.front(), into);
  if (!value.is_object()) return;
  for (const auto& [key, item] : whole.items()) {
    value.erase(key);
    into.push_back(root.dump());
    Mutate(root, value[key] = item, into);
  }
}

}  // namespace

std::vector<std::string> Mutations(std::string_view json) {
  Json root = Json::parse(json);
  std::vector<std::string> all;
  Mutate(root, root, all);
  return all;
}

}  // namespace quorvel
