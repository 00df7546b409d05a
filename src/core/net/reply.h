#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// When a reply's "message" gives way to a screen's own text: only when the key is absent, or also
// when the message is empty or only white space.
enum class NoMessage { Absent, Blank };

// A reply or push of the server, or any value inside one. Immutable and cheap to copy.
//
// Every scalar reads as text: a number as "1" or "0.5", a boolean as "True" or "False". A key that
// holds null counts as absent, and a value that is not a map has no keys.
class Reply {
 public:
  // Null.
  Reply() = default;
  static Reply FromText(std::string text);
  // None for a text that is not JSON or is nested too deeply.
  static std::optional<Reply> TryParse(std::string_view json);
  // The same, but throws std::invalid_argument.
  static Reply Parse(std::string_view json);

  // Keys that must be there. These throw MissingObject, which ends the handler.
  std::string Text(std::string_view key) const;
  int RequireInt(std::string_view key) const;
  Reply Map(std::string_view key) const;
  std::vector<Reply> List(std::string_view key) const;
  std::vector<std::string> Texts(std::string_view key) const;

  // Keys that may be absent. Numbers are read from the text, so "12" and 12 are alike.
  bool Has(std::string_view key) const;
  bool Is(std::string_view key, std::string_view text) const;
  std::string TextOr(std::string_view key, std::string_view fallback = {}) const;
  std::optional<int> Int(std::string_view key) const;
  std::optional<int64_t> Int64(std::string_view key) const;
  std::optional<double> Number(std::string_view key) const;
  std::vector<Reply> ListOrEmpty(std::string_view key) const;
  // Null when absent: `reply["list"].IsList()`, `reply["room"].TextOr("name")`.
  Reply operator[](std::string_view key) const;

  // "success" reads "1", or "0". A reply can be neither.
  bool Succeeded() const { return Is("success", "1"); }
  bool Failed() const { return Is("success", "0"); }
  // The text for the user; empty when there is none.
  std::string Message() const { return TextOr("message"); }
  // The text for the user at `key`, or `fallback` where the reply has none by the rule `when`.
  std::string WordsOr(std::string_view key, std::string_view fallback, NoMessage when) const;
  std::string MessageOr(std::string_view fallback, NoMessage when) const {
    return WordsOr("message", fallback, when);
  }

  // The value itself.
  bool IsNull() const { return value == nullptr; }
  bool IsBoolean() const;
  bool IsNumber() const;
  bool IsText() const;
  bool IsList() const;
  bool IsMap() const;
  // Throws MissingObject for null; a list or a map reads as JSON.
  std::string Text() const;
  // Empty unless this is a list.
  std::vector<Reply> Items() const;
  // Sorted, with those that hold null; empty unless this is a map.
  std::vector<std::string> Keys() const;
  std::string ToJson() const;

  // A copy of this map (of an empty one, if this is no map) with one key set.
  Reply With(std::string_view key, Reply item) const;

 private:
  struct Value;

  explicit Reply(Value content);
  template <class Kind>
  const Kind* As() const;

  std::shared_ptr<const Value> value;
};

}  // namespace quorvel
