#pragma once

#include "personal/shop/shop_page.h"

namespace quorvel {

// Sells gold packages. The server takes the price and credits the gold at once.
class ShopGoldTopPanel : public ShopPage {
 public:
  ShopGoldTopPanel() : ShopPage("1", "金币") {}

  // The hall's page, or else the table's; empty in any other scene.
  static Ref<ShopGoldTopPanel> InScene();

  void GoldFinished(const Reply& reply) { ShowPackages(reply); }
  void BuyGoldFinished() { ShowBalances(); }

 private:
  void Buy(size_t slot) override;
};

}  // namespace quorvel
