#include "table_features/review/review_rules.h"

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/template/theme.h"
#include "uikit/widgets/card_row.h"

namespace quorvel {
namespace {

constexpr std::pair<const char*, const char*> kActionWords[] = {
    {"0", "弃牌"}, {"1", "加注"}, {"2", "跟注"}, {"3", "看牌"}, {"4", "全下"}, {"10", "下注"},
};

}  // namespace

std::vector<std::string> CardCodes(std::string_view joined, size_t count) {
  std::vector<std::string> codes = Split(joined, '|');
  codes.resize(count);
  for (std::string& code : codes) {
    if (code.empty()) code = kHiddenCard;
  }
  return codes;
}

std::optional<std::string> ActionText(const Reply& action) {
  if (!action.Has("type")) return "";
  for (const auto& [code, word] : kActionWords) {
    if (action.Is("type", code)) return word + action.TextOr("score");
  }
  return std::nullopt;
}

}  // namespace quorvel
