#include "core/net/reply.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <map>
#include <variant>

#include "engine/base/errors.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace quorvel {
namespace {

using Json = nlohmann::json;
using ItemList = std::vector<Reply>;
using ItemMap = std::map<std::string, Reply, std::less<>>;

// Values are built, printed and freed recursively.
constexpr size_t kDeepestNesting = 64;

std::string Quoted(const std::string& text) {
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

[[noreturn]] void ThrowMissing(std::string_view what, std::string_view key) {
  throw MissingObject(fmt::format("回复缺少{} \"{}\"", what, key));
}

}  // namespace

struct Reply::Value {
  class Builder;

  std::variant<bool, double, std::string, ItemList, ItemMap> content;
};

// Makes the values straight from the parser's events.
class Reply::Value::Builder final : public Json::json_sax_t {
 public:
  static std::optional<Reply> Parse(std::string_view json) {
    Builder builder;
    return Json::sax_parse(json, &builder) ? std::optional(builder.result) : std::nullopt;
  }

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(Reply(Value{flag})); }
  bool number_integer(int64_t number) override { return AddNumber(static_cast<double>(number)); }
  bool number_unsigned(uint64_t number) override { return AddNumber(static_cast<double>(number)); }
  bool number_float(double number, const std::string&) override { return AddNumber(number); }
  bool string(std::string& text) override { return Add(Reply(Value{text})); }
  bool binary(Json::binary_t&) override { return false; }
  bool start_object(size_t) override { return Open({ItemMap()}); }
  bool start_array(size_t) override { return Open({ItemList()}); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }

  bool key(std::string& name) override {
    open.back().key = name;
    return true;
  }

 private:
  struct Container {
    Value value;
    std::string key;
  };

  bool Open(Value empty) {
    open.push_back({std::move(empty)});
    return open.size() <= kDeepestNesting;
  }

  bool Close() {
    Reply finished(std::move(open.back().value));
    open.pop_back();
    return Add(std::move(finished));
  }

  bool AddNumber(double number) { return Add(Reply(Value{number})); }

  bool Add(Reply item) {
    if (open.empty()) {
      result = std::move(item);
    } else if (auto* list = std::get_if<ItemList>(&open.back().value.content)) {
      list->push_back(std::move(item));
    } else {
      std::get<ItemMap>(open.back().value.content)[std::move(open.back().key)] = std::move(item);
    }
    return true;
  }

  std::vector<Container> open;
  Reply result;
};

Reply::Reply(Value content) : value(std::make_shared<const Value>(std::move(content))) {}

template <class Kind>
const Kind* Reply::As() const {
  return value ? std::get_if<Kind>(&value->content) : nullptr;
}

Reply Reply::FromText(std::string text) { return Reply(Value{std::move(text)}); }

std::optional<Reply> Reply::TryParse(std::string_view json) {
  if (std::optional<Reply> reply = Value::Builder::Parse(json)) return reply;
  // One broken character in a player's name must not cost the whole message.
  return Value::Builder::Parse(ToUtf8(ToCodePoints(json)));
}

Reply Reply::Parse(std::string_view json) {
  if (std::optional<Reply> reply = TryParse(json)) return *reply;
  throw std::invalid_argument("不是有效的 JSON");
}

std::string Reply::Text(std::string_view key) const {
  const Reply item = (*this)[key];
  if (item.IsNull()) ThrowMissing("字段", key);
  return item.Text();
}

int Reply::RequireInt(std::string_view key) const {
  if (const std::optional<int> number = Int(key)) return *number;
  ThrowMissing("整数", key);
}

Reply Reply::Map(std::string_view key) const {
  Reply item = (*this)[key];
  if (!item.IsMap()) ThrowMissing("对象", key);
  return item;
}

std::vector<Reply> Reply::List(std::string_view key) const {
  const Reply item = (*this)[key];
  if (!item.IsList()) ThrowMissing("列表", key);
  return item.Items();
}

std::vector<std::string> Reply::Texts(std::string_view key) const {
  std::vector<std::string> texts;
  for (const Reply& item : List(key)) texts.push_back(item.Text());
  return texts;
}

bool Reply::Has(std::string_view key) const { return !(*this)[key].IsNull(); }

bool Reply::Is(std::string_view key, std::string_view text) const {
  return Has(key) && Text(key) == text;
}

std::string Reply::TextOr(std::string_view key, std::string_view fallback) const {
  return Has(key) ? Text(key) : std::string(fallback);
}

std::string Reply::WordsOr(std::string_view key, std::string_view fallback, NoMessage when) const {
  std::string words = TextOr(key);
  const bool none = !Has(key) || (when == NoMessage::Blank && IsBlank(words));
  return none ? std::string(fallback) : words;
}

std::optional<int> Reply::Int(std::string_view key) const { return ParseInt(TextOr(key)); }

std::optional<int64_t> Reply::Int64(std::string_view key) const { return ParseInt64(TextOr(key)); }

std::optional<double> Reply::Number(std::string_view key) const { return ParseDouble(TextOr(key)); }

std::vector<Reply> Reply::ListOrEmpty(std::string_view key) const { return (*this)[key].Items(); }

Reply Reply::operator[](std::string_view key) const {
  const ItemMap* const items = As<ItemMap>();
  if (!items) return {};
  const auto found = items->find(key);
  return found == items->end() ? Reply() : found->second;
}

bool Reply::IsBoolean() const { return As<bool>() != nullptr; }
bool Reply::IsNumber() const { return As<double>() != nullptr; }
bool Reply::IsText() const { return As<std::string>() != nullptr; }
bool Reply::IsList() const { return As<ItemList>() != nullptr; }
bool Reply::IsMap() const { return As<ItemMap>() != nullptr; }

std::string Reply::Text() const {
  if (IsNull()) throw MissingObject("回复中的值为空");
  if (const auto* text = As<std::string>()) return *text;
  if (const auto* boolean = As<bool>()) return *boolean ? "True" : "False";
  return ToJson();
}

std::vector<Reply> Reply::Items() const { return IsList() ? *As<ItemList>() : ItemList(); }

std::vector<std::string> Reply::Keys() const {
  std::vector<std::string> keys;
  if (const auto* items = As<ItemMap>()) {
    for (const auto& [key, item] : *items) keys.push_back(key);
  }
  return keys;
}

std::string Reply::ToJson() const {
  if (IsNull()) return "null";
  if (const auto* boolean = As<bool>()) return *boolean ? "true" : "false";
  if (const auto* number = As<double>()) return NumberText(*number);
  if (const auto* text = As<std::string>()) return Quoted(*text);

  std::vector<std::string> pieces;
  if (const auto* items = As<ItemList>()) {
    for (const Reply& item : *items) pieces.push_back(item.ToJson());
    return "[" + Join(pieces, ",") + "]";
  }
  for (const auto& [key, item] : *As<ItemMap>())
    pieces.push_back(Quoted(key) + ":" + item.ToJson());
  return "{" + Join(pieces, ",") + "}";
}

Reply Reply::With(std::string_view key, Reply item) const {
  ItemMap items = IsMap() ? *As<ItemMap>() : ItemMap();
  items[std::string(key)] = std::move(item);
  return Reply(Value{std::move(items)});
}

}  // namespace quorvel
