#include "personal/shop/shop_gold_top_panel.h"

#include "core/net/net_mngr.h"
#include "core/shell/popups/popup_common.h"
#include "hall/hall_manager.h"
#include "table/game_ui_manager.h"

namespace quorvel {

QUORVEL_COMPONENT(ShopGoldTopPanel);

Ref<ShopGoldTopPanel> ShopGoldTopPanel::InScene() {
  if (HallManager::singleton) return HallManager::singleton->shopGoldTopPanel;
  const Ref<GameUIManager> table = GameUIManager::_instance;
  return table ? table->shopInGame->GetInChildren<ShopGoldTopPanel>() : nullptr;
}

void ShopGoldTopPanel::Buy(size_t slot) {
  if (id[slot].empty()) return;
  PopupCommon::Confirm("是否购买金币", this, [this, slot] {
    // A new list may have emptied the slot while the question was open.
    if (!id[slot].empty()) NetMngr::TrySend("g/QDBuyGold", {id[slot]});
  });
}

}  // namespace quorvel
