#include "records/common/record_texts.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace quorvel {
namespace {

// The parts as they were written.
struct Date {
  std::string month, day, hour, minute;
};

bool AreThreeNumbers(const std::vector<std::string>& parts) {
  return parts.size() == 3 &&
         std::ranges::all_of(parts, [](const std::string& part) { return !!ParseDouble(part); });
}

std::optional<Date> ParseDate(std::string_view text) {
  const std::vector<std::string> halves = Split(text, ' ');
  if (halves.size() != 2) return std::nullopt;
  const std::vector<std::string> day = Split(halves[0], '-');
  const std::vector<std::string> clock = Split(halves[1], ':');
  if (!AreThreeNumbers(day) || !AreThreeNumbers(clock)) return std::nullopt;
  return Date{day[1], day[2], clock[0], clock[1]};
}

}  // namespace

std::string DayText(std::string_view date) {
  const std::optional<Date> at = ParseDate(date);
  return at ? at->month + "月" + at->day + "日" : std::string(date);
}

std::string ClockText(std::string_view date) {
  const std::optional<Date> at = ParseDate(date);
  return at ? at->hour + ":" + at->minute : "";
}

std::string DayAndClockText(std::string_view date) {
  const std::optional<Date> at = ParseDate(date);
  return at ? at->month + "/" + at->day + "/" + ClockText(date) : std::string(date);
}

std::string DecimalText(std::string_view number) {
  const std::optional<float> value = ParseFloat(number);
  return value ? NumberText(*value) : std::string(number);
}

std::string PercentText(std::string_view fraction) {
  const std::optional<float> value = ParseFloat(fraction);
  return value ? NumberText(*value * 100) + "%" : std::string(fraction);
}

std::string ShareText(int part, int whole) {
  const float percent = whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole) * 100;
  return std::to_string(ToInt(std::nearbyint(percent))) + "%";
}

}  // namespace quorvel
