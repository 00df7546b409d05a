#include "core/shell/input/touch_move.h"

namespace quorvel {

// Carries the two shop pages over the table. It opens on the gold page, which leads to the diamond
// page and closes the shop.
class ShopInGame : public Component {
  void OnCreate() override {
    OnTap("ShopGoldTopPanel/Top/Back", [this] { SetActive(false); });
    OnTap("ShopGoldTopPanel/Top/Diamonds", [this] {
      Child("ShopGoldTopPanel")->SetActive(false);
      Child("ShopDiamondTopPanel")->SetActive(true);
    });
    OnTap("ShopDiamondTopPanel/Top/Back", [this] { Child("ShopGoldTopPanel")->SetActive(true); });
  }

  // On every frame, because each popup that closes over the shop lets the table's swipes run again.
  void OnFrame() override { TouchMove::SetRunning(false); }
  void OnHidden() override { TouchMove::SetRunning(true); }
};

QUORVEL_COMPONENT(ShopInGame);

}  // namespace quorvel
