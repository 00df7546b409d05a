/*
 * Splits text with color and size tags into runs that each have one look. ParseMarkup goes from
 * one opening bracket to the next and hands what may be a tag to Tags, which keeps the open colors
 * and sizes; each run takes the innermost of both as it begins. StripMarkup joins the same runs,
 * so it drops exactly what ParseMarkup takes for tags or escapes.
 */
#include "engine/text/markup.h"

#include <charconv>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/text/text_block.h"

namespace quorvel {
namespace {

// A word joiner after "<" makes it plain text. Being invisible, it does no harm in a label that
// reads no markup.
constexpr std::string_view kEscapedBracket = "<\u2060";
constexpr size_t kLongestTag = 24;

// Light enough to be read on a dark ground.
constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"red", Color::Rgb(235, 87, 80)},
    {"orange", Color::Rgb(255, 165, 0)},
    {"yellow", Color::Rgb(255, 221, 64)},
    {"green", Color::Rgb(88, 204, 128)},
    {"white", kWhite},
};

std::optional<Color> ParseHexColor(std::string_view digits) {
  uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  // With at most 8 digits the value fits 32 bits, and anything but a hex digit stops the reading
  // before the end. 4080C0 becomes 4080C0FF: 64, 128, 192 with an alpha of 255.
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  if (digits.size() == 6) value = value << 8 | 0xFF;
  const auto byte = [value](int shift) { return static_cast<int>(value >> shift & 0xFF); };
  return Color::Rgb(byte(24), byte(16), byte(8), byte(0));
}

std::optional<Color> ParseTagColor(std::string_view text) {
  if (text.starts_with('#')) return ParseHexColor(text.substr(1));
  for (const auto& [name, color] : kNamedColors) {
    if (name == text) return color;
  }
  return std::nullopt;
}

// The values of the tags of one kind that are open, innermost last.
template <class Value>
class OpenTags {
 public:
  // A value that could not be read opens nothing, and its tag stays in the text.
  bool Open(std::optional<Value> value) {
    if (value) values.push_back(*value);
    return value.has_value();
  }

  // A closing tag with nothing open still counts as a tag, so it is not shown.
  bool Close() {
    if (!values.empty()) values.pop_back();
    return true;
  }

  std::optional<Value> Current() const {
    return values.empty() ? std::nullopt : std::optional(values.back());
  }

 private:
  std::vector<Value> values;
};

struct Tags {
  // False when it is no tag.
  bool Apply(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    constexpr std::string_view kSize = "size=";
    if (tag.starts_with(kColor)) return colors.Open(ParseTagColor(tag.substr(kColor.size())));
    if (tag.starts_with(kSize)) return sizes.Open(ParseInt(tag.substr(kSize.size())));
    if (tag == "/color") return colors.Close();
    if (tag == "/size") return sizes.Close();
    return false;
  }

  // Kept apart, so that colors and sizes may overlap without being nested.
  OpenTags<Color> colors;
  OpenTags<int> sizes;
};

}  // namespace

std::vector<MarkupRun> ParseMarkup(std::string_view text) {
  std::vector<MarkupRun> runs;
  Tags tags;
  MarkupRun run;
  size_t start = 0;
  // Ends the run that began at `start` and begins another at `next`. The finished run keeps the
  // look it got at its own start, so a tag is applied before this call and affects only what
  // follows it.
  const auto endRun = [&](size_t end, size_t next) {
    run.text = text.substr(start, end - start);
    if (!run.text.empty()) runs.push_back(run);
    run = {{}, tags.colors.Current(), tags.sizes.Current()};
    start = next;
  };
  for (size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
    const std::string_view ahead = text.substr(at, kLongestTag);
    const size_t close = ahead.find('>');
    if (ahead.starts_with(kEscapedBracket)) {
      // Shows the bracket and skips only the joiner.
      endRun(at + 1, at + kEscapedBracket.size());
    } else if (close != ahead.npos && tags.Apply(ahead.substr(1, close - 1))) {
      endRun(at, at + close + 1);
    }
  }
  endRun(text.size(), text.size());
  return runs;
}

std::string EscapeMarkup(std::string_view text) { return ReplaceAll(text, "<", kEscapedBracket); }

std::string StripMarkup(std::string_view text) {
  std::string shown;
  for (const MarkupRun& run : ParseMarkup(text)) shown += run.text;
  return shown;
}

}  // namespace quorvel
