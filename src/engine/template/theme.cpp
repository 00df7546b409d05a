/*
 * Reads the theme's colours and sizes once, on first use, and works out the notations in which
 * colours and sizes are written. ParseColor and ParseSize return nothing for text they can't
 * resolve, while ThemeColor and ThemeSize throw for an unknown name. The parsers try literals
 * before names, so a hex colour or a plain number never causes the theme to be read.
 */
#include "engine/template/theme.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/base/errors.h"
#include "engine/base/numbers.h"
#include "engine/base/resources.h"
#include "engine/template/xml_file.h"

namespace quorvel {
namespace {

// The transparent std::less<> lets find take a string_view without building a string.
template <class Value>
using Named = std::map<std::string, Value, std::less<>>;

struct Theme {
  Named<Color> colors;
  Named<float> sizes;
};

std::optional<Color> ParseHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* const end = text.data() + text.size();
  // Parsing must reach the end: "#12G456" stops at the G and is refused.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get a full alpha, so "#C9A861" becomes C9A861FF and the same shifts serve both
  // lengths.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
  return Color::Rgb(byte(24), byte(16), byte(8), byte(0));
}

// A theme colour is hex, or its channels from 0 to 1 where a value must stay exact:
// "0.72, 0.18, 0.16" or "0, 0, 0, 0.55".
std::optional<Color> ParseThemeColor(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text);
  float channels[4] = {1, 1, 1, 1};
  size_t count = 0;
  // With no comma left, `comma` is the text's length and `start` goes one past it, which ends the
  // loop. The <= gives the empty part after a trailing comma its turn instead of dropping it.
  for (size_t start = 0; start <= text.size(); ++count) {
    const size_t comma = std::min(text.find(',', start), text.size());
    std::string_view part = text.substr(start, comma - start);
    while (part.starts_with(' ')) part.remove_prefix(1);
    while (part.ends_with(' ')) part.remove_suffix(1);
    const std::optional<float> channel = ParseFloat(part);
    // The count is tested before the write below, so a fifth channel can't land outside the array.
    if (count == 4 || !channel || *channel < 0 || *channel > 1) return std::nullopt;
    channels[count] = *channel;
    start = comma + 1;
  }
  // With three channels the alpha keeps its initial 1.
  if (count < 3) return std::nullopt;
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

template <class Value>
void Define(Named<Value>& values, const XmlElement& entry,
            std::optional<Value> (*parse)(std::string_view)) {
  const XmlAttribute* name = entry.Attribute("name");
  const XmlAttribute* text = entry.Attribute("value");
  if (!name || !text) entry.place.Fail("needs a name and a value");
  const std::optional<Value> value = parse(text->value);
  if (!value) entry.place.Fail("bad value \"" + text->value.Str() + "\"");
  // A repeated name would otherwise override the first one unseen.
  if (!values.emplace(name->value.Str(), *value).second) {
    entry.place.Fail("repeats " + name->value.Str());
  }
}

Theme ReadTheme() {
  const std::string file = "assets/theme.xml";
  const std::optional<std::string> text = ReadFile(AssetsFolder() / "theme.xml");
  if (!text) throw BadFile(file, 1, "cannot be read");
  Theme theme;
  // The loop's hidden reference to `children` keeps the whole temporary tree alive until the loop
  // ends.
  for (const XmlTree& entry : ParseXml(*text, file).children) {
    if (entry.tag == "Color") {
      Define(theme.colors, entry, ParseThemeColor);
    } else if (entry.tag == "Size") {
      Define(theme.sizes, entry, ParseFloat);
    } else {
      entry.place.Fail("unknown element " + entry.tag.Str());
    }
  }
  return theme;
}

const Theme& TheTheme() {
  // If ReadTheme throws, the static stays unset and the next call reads the file again.
  static const Theme theme = ReadTheme();
  return theme;
}

template <class Value>
std::optional<Value> Look(const Named<Value>& values, std::string_view name) {
  const auto found = values.find(name);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

template <class Value>
Value Require(const Named<Value>& values, std::string_view name) {
  if (const std::optional<Value> value = Look(values, name)) return *value;
  throw MissingObject("主题中没有 " + std::string(name));
}

}  // namespace

Color ThemeColor(std::string_view name) { return Require(TheTheme().colors, name); }

float ThemeSize(std::string_view name) { return Require(TheTheme().sizes, name); }

std::optional<Color> ParseColor(std::string_view text) {
  if (const size_t slash = text.find('/'); slash != text.npos) {
    // The part before the first slash holds no other, so this recursion goes one level deep:
    // "gold/0.5" looks up "gold" and gives it alpha 0.5.
    const std::optional<Color> color = ParseColor(text.substr(0, slash));
    const std::optional<float> alpha = ParseFloat(text.substr(slash + 1));
    return color && alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
  }
  return text.starts_with('#') ? ParseHex(text) : Look(TheTheme().colors, text);
}

std::optional<float> ParseSize(std::string_view text) {
  // Numbers go first, so the sign of "-4" is never taken for an operator.
  if (const std::optional<float> number = ParseFloat(text)) return number;
  // The last operator of the lowest rank splits the text; a sign is no operator.
  size_t at = text.find_last_of("+-");
  // In "3*-margin" the minus follows an operator and is passed over, which leaves the split to the
  // star. Splitting at the last operator makes "a-b-c" mean (a-b)-c.
  while (at != text.npos && at > 0 && std::string_view("+-*").find(text[at - 1]) != text.npos) {
    at = text.find_last_of("+-", at - 1);
  }
  if (at == text.npos || at == 0)
    at = std::min(text.rfind('*'), text.starts_with('-') ? 0 : text.npos);
  if (at == text.npos) return Look(TheTheme().sizes, text);

  // A leading minus has nothing to its left and is worked out as 0 minus the rest: "-2*margin" is
  // 0 - (2*margin).
  const std::optional<float> left = at == 0 ? 0 : ParseSize(text.substr(0, at));
  const std::optional<float> right = ParseSize(text.substr(at + 1));
  if (!left || !right) return std::nullopt;
  return text[at] == '*' ? *left * *right : text[at] == '+' ? *left + *right : *left - *right;
}

}  // namespace quorvel
