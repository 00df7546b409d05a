/*
 * Decides which recharge channels fit an asset filter, whether an online gateway can be paid
 * through, and what to tell the user about it. The functions keep no state; they read loosely
 * typed server rows through Reply and tolerate absent fields. GatewayPlaceholder builds a row in
 * the same shape, which IsPayable and GatewayTip then judge like one from the server.
 */
#include "personal/recharge/recharge_rules.h"

#include <algorithm>
#include <limits>

#include "engine/base/strings.h"

namespace quorvel {
namespace {

constexpr std::string_view kFiatCurrencies[] = {"CNY", "USD", "HKD", "TWD", "EUR"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Null counts as false, and so does other text such as "2" or "yes". Trimming and lower case let "
// TRUE " pass.
bool IsTruthy(const Reply& value) {
  const std::string text = value.IsNull() ? "" : ToLower(Trim(value.Text()));
  return text == "1" || text == "true" || text == "1.0";
}

std::string NormalizeAssetKind(std::string_view kind) {
  const std::string upper = ToUpper(Trim(kind));
  return upper == "FIAT" || upper == "CRYPTO" ? upper : "";
}

bool MatchAssetFilter(const Reply& channel, std::string_view filter) {
  std::string kind = ToUpper(channel.TextOr("assetKind"));
  // Gateways are listed with the crypto channels.
  if (kind == "GATEWAY") kind = "CRYPTO";
  if (kind.empty()) {
    const std::string currency = ToUpper(channel.TextOr("currency"));
    // Without a kind the currency decides: "usd" gives FIAT, while "USDT" or no currency at all
    // gives CRYPTO.
    kind = std::ranges::count(kFiatCurrencies, currency) > 0 ? "FIAT" : "CRYPTO";
  }
  return filter.empty() || kind == filter;
}

bool IsFiatChannel(const Reply& channel, std::string_view filter) {
  const std::string kind = ToUpper(channel.TextOr("assetKind"));
  // Unlike MatchAssetFilter, a channel without a kind follows the filter here, and its currency is
  // not looked at.
  return kind.empty() ? filter == "FIAT" : kind == "FIAT";
}

Reply GatewayPlaceholder(std::string_view filter) {
  const std::string kind(filter.empty() ? "CRYPTO" : filter);
  const char* remark = kind == "FIAT"
                           ? "在线支付未配置。请先在管理后台配置支付渠道，或改用人工特惠。"
                           : "Telegram Stars 未配置。请先在服务器填写 Bot Token，或改用人工特惠。";
  return Reply()
      .With("configId", Reply::FromText("url:" + kind))
      .With("placeholder", Reply::FromText("1"))
      .With("remark", Reply::FromText(remark));
}

bool IsPayable(const Reply& gateway) {
  // A payment address is enough by itself, even on a row marked as placeholder.
  return (IsTruthy(gateway["ready"]) && !IsTruthy(gateway["placeholder"])) ||
         !gateway.TextOr("payUrl").empty();
}

std::string GatewayTip(const Reply& gateway, std::string_view filter) {
  // The row's own remark wins, even when the gateway is payable.
  if (std::string remark = gateway.TextOr("remark"); !remark.empty()) return remark;
  if (IsPayable(gateway)) return gateway.TextOr("channelName") + "\n点击下方按钮跳转支付页完成充值";
  const std::string advice =
      filter == "FIAT" ? "在线支付未配置或未生效。\n请在管理后台配置支付渠道并重启服务端，"
                       : "Telegram Stars 未配置。\n请先在服务器填写 Bot Token，";
  return advice + "\n或改用「人工特惠」。";
}

int ParseDiamondCount(std::string_view text) {
  int64_t count = 0;
  // Without a digit the search gives npos, the loop does not run and the result is 0. "1,200"
  // gives 1200, and "12, 5" stops at the comma with 12.
  for (size_t i = text.find_first_of("0123456789"); i < text.size(); ++i) {
    if (text[i] == ',' && i + 1 < text.size() && IsDigit(text[i + 1])) continue;
    if (!IsDigit(text[i])) break;
    // Capping at each digit keeps the next multiplication by ten far inside int64_t, however long
    // the number is.
    count = std::min<int64_t>(count * 10 + (text[i] - '0'), std::numeric_limits<int>::max());
  }
  return static_cast<int>(count);
}

}  // namespace quorvel
