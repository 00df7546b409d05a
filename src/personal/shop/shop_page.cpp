#include "personal/shop/shop_page.h"

#include <fmt/core.h>

#include "core/net/net_mngr.h"
#include "core/shell/static_data.h"
#include "device/pictures/show_picture.h"
#include "engine/ui/label.h"
#include "uikit/widgets/circle_image.h"

namespace quorvel {

void ShopPage::OnCreate() {
  residue = Child<Label>("User/Gold/Amount");
  zhuanshi = Child<Label>("User/Diamonds/Amount");
  nameText = Child<Label>("User/Name");
  head = Child<CircleImage>("User/Head");
  OnTap("Top/Back", &ShopPage::Close);
  for (size_t slot = 0; slot < kSlotCount; ++slot) {
    OnTap(fmt::format("Slots/{}/Buy", slot + 1), [this, slot] { Buy(slot); });
  }
}

void ShopPage::OnShown() {
  // The nickname is unknown until the personal tab has been opened.
  nameText->SetText(StaticData::username.empty() ? "ID:" + StaticData::ID : StaticData::username);
  ShowPicture(head, StaticData::url);
  ShowBalances();
  AskForPackages();
}

// The personal tab, which comes back into view, refreshes its balances from the reply.
void ShopPage::OnRemoveComplete() { NetMngr::TrySend("g/QDGetPlayerInfo"); }

void ShopPage::AskForPackages() const { NetMngr::TrySend("g/QDGetShopInfo", {kind}); }

void ShopPage::ShowBalances() {
  residue->SetText(std::to_string(StaticData::gold));
  zhuanshi->SetText(std::to_string(StaticData::diamond));
}

void ShopPage::ShowPackages(const Reply& reply) {
  list = reply.ListOrEmpty("list");
  for (size_t i = 0; i < kSlotCount; ++i) {
    const Reply package = i < list.size() ? list[i] : Reply();
    const Ref<Node> slot = Child(fmt::format("Slots/{}", i + 1));
    id[i] = package.TextOr("id");
    slot->SetActive(i < list.size());
    slot->Child<Label>("Count")->SetText(package.TextOr("count") + unit);
    slot->Child<Label>("Buy/Text")->SetText(PriceText(package.TextOr("costGold")));
  }
  Child("Empty")->SetActive(list.empty());
}

}  // namespace quorvel
