/*
 * Turns the raw codes of a revenue entry into what its row shows. The functions keep no state, and
 * the name and colour of a status are chosen separately, so a new status needs both.
 */
#include "clubs/wallet/revenue_texts.h"

#include <fmt/core.h>

#include "engine/base/numbers.h"
#include "engine/platform/local_time.h"
#include "engine/template/theme.h"

namespace quorvel {

std::string DetailDate(std::string_view raw) {
  constexpr int64_t kEarliestTime = 100'000'000'001;
  const int64_t milliseconds = ParseInt64(raw).value_or(0);
  // Text that is no number parses as 0 and lands here too, so "abc" comes back unchanged.
  if (milliseconds < kEarliestTime) return std::string(raw);
  const std::tm time = LocalTime(milliseconds);
  // tm_mon counts from 0: March is 2 and prints as 03.
  return fmt::format("{:02}-{:02}", time.tm_mon + 1, time.tm_mday);
}

std::string SourceTypeName(std::string_view source) {
  if (source == "SERVICE_FEE") return "服务费";
  if (source == "RAKE") return "底池抽水";
  if (source == "LOOK_CARD") return "看剩余公牌";
  if (source == "DELAY_THINK") return "延时思考";
  return std::string(source);
}

std::string RevenueStatusName(std::string_view status) {
  if (status == "0") return "待结算";
  if (status == "1") return "已发放";
  if (status == "2") return "已冻结";
  return std::string(status);
}

Color RevenueStatusColor(std::string_view status) {
  if (status == "1") return ThemeColor("revenuePaid");
  if (status == "2") return ThemeColor("revenueFrozen");
  return ThemeColor("revenuePending");
}

}  // namespace quorvel
