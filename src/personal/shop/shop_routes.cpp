// Where the shops and the payment popups sit in the hall and at the table, and their replies.
#include "core/shell/popups/tip.h"
#include "engine/base/log.h"
#include "hall/message_manager_main.h"
#include "personal/pay_types/select_pay_popup.h"
#include "personal/personal_screens.h"
#include "personal/recharge/recharge_pay_popup.h"
#include "personal/shop/shop_diamond_top_panel.h"
#include "personal/shop/shop_gold_top_panel.h"
#include "table/game_ui_manager.h"

namespace quorvel {
namespace {

void OnGetShopInfo(const Reply& reply) {
  if (!MessageManagerMain::Accept(reply)) return;
  if (reply.Is("type", "1")) return ShopGoldTopPanel::InScene()->GoldFinished(reply);
  ShopDiamondTopPanel::InScene()->DiamondFinished(reply);
}

void OnBuyGold(const Reply& reply) {
  if (!MessageManagerMain::Accept(reply)) return;
  ShopGoldTopPanel::InScene()->BuyGoldFinished();
  Tip::Show(reply.Message());
}

// Only the user's own purchase may lead to a payment address.
void OnBuyDiamond(const Reply& reply) {
  const Ref<ShopDiamondTopPanel> page = ShopDiamondTopPanel::InScene();
  const bool asked = page && page->TakeAwaitedPurchase();
  if (!MessageManagerMain::Accept(reply)) return;
  if (!asked) return LogWarning("收到未请求的钻石购买结果，已忽略");
  page->BuyDiamondFinished(reply);
}

void OnGetPayChannels(const Reply& reply) {
  if (!MessageManagerMain::Accept(reply)) return;
  if (const Ref<SelectPayPopup> chooser = SelectPayPopup::InScene()) chooser->OnPayChannels(reply);
}

void OnGetRechargeChannels(const Reply& reply) {
  const Ref<RechargePayPopup> popup = RechargePayPopup::ResolveActive();
  if (MessageManagerMain::Accept(reply) && popup) popup->OnChannels(reply);
}

void OnCreateRechargeOrder(const Reply& reply) {
  if (const Ref<RechargePayPopup> popup = RechargePayPopup::ResolveActive()) {
    return popup->OnCreateOrder(reply);
  }
  MessageManagerMain::Accept(reply);
}

}  // namespace

void FindShopScreens(HallManager& hall) {
  hall.shopGoldTopPanel = hall.containerTop->Child<ShopGoldTopPanel>("ShopGoldTopPanel");
  hall.shopDiamondTopPanel = hall.containerTop->Child<ShopDiamondTopPanel>("ShopDiamondTopPanel");
  hall.selectPayPopup = hall.containerPopup->Child<SelectPayPopup>("SelectPayPopup");
  hall.rechargePayPopup = RechargePayPopup::Ensure(hall.containerPopup);
}

void FindShopScreens(GameUIManager& table) {
  table.shopInGame = table.Child("ShopInGame");
  table.selectPayPopup = table.Child<SelectPayPopup>("SelectPayPopup");
  table.rechargePayPopup = RechargePayPopup::Ensure(table.node);
}

std::vector<Route> ShopRoutes() {
  return {
      {"g/QDGetShopInfo", OnGetShopInfo},
      {"g/QDBuyGold", OnBuyGold},
      {"g/QDBuyDiamond", OnBuyDiamond},
      {"g/QDGetPayChannels", OnGetPayChannels},
      {"g/QDGetRechargeChannels", OnGetRechargeChannels},
      {"g/QDCreateRechargeOrder", OnCreateRechargeOrder},
  };
}

}  // namespace quorvel
