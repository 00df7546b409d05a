#include "uikit/list/room_texts.h"

#include <fmt/core.h>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace quorvel {
namespace {

std::string NumberAt(std::string_view joined, size_t index, std::string_view fallback = "0") {
  const std::vector<std::string> parts = Split(joined, '|');
  return index < parts.size() && ParseDouble(parts[index]) ? parts[index] : std::string(fallback);
}

}  // namespace

std::string RoomBlindsText(std::string_view stakes) {
  return fmt::format("{}/{}({})", NumberAt(stakes, 0), NumberAt(stakes, 1), NumberAt(stakes, 2));
}

std::string RoomSeatsText(std::string_view seats, std::string_view missingSeats) {
  return NumberAt(seats, 0) + "/" + NumberAt(seats, 1, missingSeats);
}

std::string_view RoomStateText(std::string_view state) {
  if (state == "1") return "<color=orange>未开始</color>";
  if (state == "2") return "<color=green>进行中</color>";
  if (state == "3") return "<color=red>已暂停</color>";
  return "";
}

}  // namespace quorvel
