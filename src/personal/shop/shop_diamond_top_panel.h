#pragma once

#include <optional>

#include "personal/shop/shop_page.h"

namespace quorvel {

class RechargePayPopup;

// A package's figures, as the server wrote them.
struct PackageSummary {
  std::string diamondCount;
  std::string amount;
};

// Sells diamond packages for money. Its buttons lead to the pay-type chooser.
class ShopDiamondTopPanel : public ShopPage {
 public:
  static constexpr const char* GiftPromo = "人工充值多送5%";

  ShopDiamondTopPanel() : ShopPage("2", "钻石") {}

  // The hall's page, or else the table's; empty in any other scene.
  static Ref<ShopDiamondTopPanel> InScene();
  // Searches the list that this scene's page received last.
  static std::optional<PackageSummary> TryGetPackageSummary(std::string_view packageId);
  // What a manual transfer credits for `n` diamonds: 5 % more, rounded, and at least one more.
  static int WithManualBonus(int n);
  static Ref<RechargePayPopup> ResolveRechargePopup();
  // A purchase was sent from this scene; only its reply may open a payment address.
  static void AwaitPurchase();

  void DiamondFinished(const Reply& reply);
  // True once for each purchase sent; a reply that nobody here asked for is a server's push.
  bool TakeAwaitedPurchase();
  void BuyDiamondFinished(const Reply& reply);
  void OpenPay(const std::string& packageId);

 private:
  void OnCreate() override;
  std::string PriceText(const std::string& costGold) const override;
  void Buy(size_t slot) override { OpenPay(id[slot]); }
  void ApplyGiftPromo();

  bool purchaseAwaited = false;
};

}  // namespace quorvel
