#include "core/shell/static_data.h"

#include "core/config/settings.h"
#include "core/shell/tools/money_format.h"

namespace quorvel {

std::string StaticData::SiteUrl() { return Settings::Current().web.origin; }

std::string StaticData::FileBaseUrl() { return Settings::Current().FileBaseUrl(); }

void StaticData::RememberCurrency(std::string_view code) {
  const std::string normal = MoneyFormat::Normalize(code);
  if (normal.empty()) return;
  currencyCode = MoneyFormat::IsSettlementCode(normal) ? MoneyFormat::SettlementCode : normal;
}

void StaticData::Reset() {
  selectScene = kNoScene;
  for (std::string* text :
       {&username, &ID, &url, &sex, &signature, &UpdateURL, &imgUrl, &isGameOverShowPanel, &clubId,
        &clubName, &shareInviteUrl, &shareQrImageApi}) {
    text->clear();
  }
  reviewData = littlemangs = noteBeforeTip = {};
  diamond = gold = isHost = 0;
  isMusic = isVibrate = isinform = isGuanzhan = isReplay = true;
  isDebug = false;
  currencyCode = MoneyFormat::SettlementCode;
  version = "1.0";
  cardPath = "pai/1/poker_";
  MyMessage = PaiMessage = "0";
  shareQrEnabled = "1";
}

}  // namespace quorvel
