#include "personal/shop/shop_diamond_top_panel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/shell/http/safe_open_url.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/static_data.h"
#include "core/shell/tools/money_format.h"
#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "hall/hall_manager.h"
#include "personal/pay_types/select_pay_popup.h"
#include "personal/recharge/recharge_pay_popup.h"
#include "table/game_ui_manager.h"

namespace quorvel {
namespace {

std::string AssetKindOfPurchase(const Reply& reply) {
  for (const char* family : {"fiat", "crypto"}) {
    if (reply.Is("category", family) || reply.TextOr("channel").starts_with(family)) {
      return ToUpper(family);
    }
  }
  return "";
}

}  // namespace

QUORVEL_COMPONENT(ShopDiamondTopPanel);

Ref<ShopDiamondTopPanel> ShopDiamondTopPanel::InScene() {
  if (HallManager::singleton) return HallManager::singleton->shopDiamondTopPanel;
  const Ref<GameUIManager> table = GameUIManager::_instance;
  if (!table || !table->shopInGame) return nullptr;
  return table->shopInGame->GetInChildren<ShopDiamondTopPanel>();
}

std::optional<PackageSummary> ShopDiamondTopPanel::TryGetPackageSummary(
    std::string_view packageId) {
  const Ref<ShopDiamondTopPanel> page = InScene();
  if (packageId.empty() || !page) return std::nullopt;
  for (const Reply& package : page->list) {
    if (package.Is("id", packageId)) return {{package.TextOr("count"), package.TextOr("costGold")}};
  }
  return std::nullopt;
}

int ShopDiamondTopPanel::WithManualBonus(int n) {
  if (n <= 0) return n;
  const int64_t bonus = std::max<int64_t>(1, (int64_t{5} * n + 50) / 100);
  return static_cast<int>(std::min<int64_t>(n + bonus, std::numeric_limits<int>::max()));
}

Ref<RechargePayPopup> ShopDiamondTopPanel::ResolveRechargePopup() {
  return RechargePayPopup::ResolveActive();
}

void ShopDiamondTopPanel::AwaitPurchase() {
  if (const Ref<ShopDiamondTopPanel> page = InScene()) page->purchaseAwaited = true;
}

bool ShopDiamondTopPanel::TakeAwaitedPurchase() { return std::exchange(purchaseAwaited, false); }

void ShopDiamondTopPanel::OnCreate() {
  ShopPage::OnCreate();
  OnTap("Top/Back", [this] {
    if (!HallManager::singleton) SetActive(false);
  });
  ApplyGiftPromo();
}

std::string ShopDiamondTopPanel::PriceText(const std::string& costGold) const {
  return MoneyFormat::Format(costGold);
}

void ShopDiamondTopPanel::ApplyGiftPromo() {
  for (const Ref<Label>& label : Child("Slots")->GetAllInChildren<Label>()) {
    if (Contains(label->Text(), "额外赠送")) label->SetText(GiftPromo);
  }
}

void ShopDiamondTopPanel::DiamondFinished(const Reply& reply) {
  ShowPackages(reply);
  StaticData::RememberCurrency(reply.TextOr("currency"));
  for (size_t i = 0; i < std::min(list.size(), kSlotCount); ++i) {
    MoneyFormat::RememberFromRow(list[i]);
  }
  ShowBalances();
  ApplyGiftPromo();
}

void ShopDiamondTopPanel::OpenPay(const std::string& packageId) {
  if (packageId.empty()) return;
  if (const Ref<SelectPayPopup> chooser = SelectPayPopup::InScene()) {
    chooser->ShowView(packageId);
  } else if (const Ref<RechargePayPopup> popup = ResolveRechargePopup()) {
    popup->ShowForPackage(packageId, "", "", "", false);
  }
}

void ShopDiamondTopPanel::BuyDiamondFinished(const Reply& reply) {
  const bool isManual = reply.Is("mode", "offline");
  if (const Ref<RechargePayPopup> popup = isManual ? ResolveRechargePopup() : nullptr) {
    return popup->ShowForPackage(reply.TextOr("packageId"), reply.TextOr("diamond"),
                                 reply.TextOr("rmb"), AssetKindOfPurchase(reply), false);
  }
  if (const std::string url = reply.TextOr("url"); !isManual && !url.empty()) {
    if (!SafeOpenUrl::OpenHttpOrHttps(url)) return PopupCommon::Show("支付链接无效");
    if (reply.TextOr("orderId").empty()) return;
    return PopupCommon::Show("请在 Telegram 完成 Stars 支付，到账后钻石自动到账");
  }
  const std::string fallback = reply.MessageOr(
      isManual ? "请按收款信息完成人工充值" : "Telegram Stars 未配置，请稍后再试或选择人工特惠",
      NoMessage::Blank);
  PopupCommon::Show(reply.WordsOr("tip", fallback, NoMessage::Blank));
}

}  // namespace quorvel
