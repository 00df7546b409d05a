#include "personal/pay_types/select_pay_popup.h"

#include "core/net/net_mngr.h"
#include "core/shell/popups/popup_common.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hall/hall_manager.h"
#include "personal/recharge/recharge_pay_popup.h"
#include "personal/shop/shop_diamond_top_panel.h"
#include "table/game_ui_manager.h"

namespace quorvel {
namespace {

constexpr const char* kBuiltInCategories = R"([
  {"code": "crypto", "name": "数字货币", "icon": "crypto", "modes": [
    {"code": "crypto_online", "name": "在线支付", "mode": "online", "icon": "online"},
    {"code": "crypto_offline", "name": "人工特惠", "mode": "offline", "icon": "offline"}]},
  {"code": "fiat", "name": "法定货币", "icon": "fiat", "modes": [
    {"code": "fiat_online", "name": "在线支付", "mode": "online", "icon": "online"},
    {"code": "fiat_offline", "name": "人工特惠", "mode": "offline", "icon": "offline"}]}])";

std::vector<Reply> MapsIn(const Reply& list) {
  std::vector<Reply> maps = list.Items();
  std::erase_if(maps, [](const Reply& entry) { return !entry.IsMap(); });
  return maps;
}

}  // namespace

QUORVEL_COMPONENT(SelectPayPopup);

Ref<SelectPayPopup> SelectPayPopup::InScene() {
  if (HallManager::singleton) return HallManager::singleton->selectPayPopup;
  return GameUIManager::_instance ? GameUIManager::_instance->selectPayPopup : nullptr;
}

std::string SelectPayPopup::ResolveOfflineAssetKind(std::string_view modeCode,
                                                    const Reply& category) {
  if (category.Is("code", "fiat") || modeCode == "fiat_offline") return "FIAT";
  if (category.Is("code", "crypto") || modeCode.starts_with("crypto")) return "CRYPTO";
  return modeCode.starts_with("fiat") ? "FIAT" : "";
}

void SelectPayPopup::OnCreate() {
  titleText = Child<Label>("Title");
  cancelLabel = Child<Label>("CancelBtn/Text");
  slots = {Child("Left"), Child("Right")};
  for (size_t i = 0; i < slots.size(); ++i) {
    origins[i] = slots[i]->Position();
    OnTap(slots[i]->Name(), [this, i] { OnSlotClick(i); });
  }
  OnTap("CancelBtn", &SelectPayPopup::OnBackOrCancel);
}

void SelectPayPopup::ShowView(const std::string& packageId) {
  id = packageId;
  categories.clear();
  ShowLevel1();
  BasePopup::ShowView();
  NetMngr::TrySend("g/QDGetPayChannels");
}

void SelectPayPopup::OnPayChannels(const Reply& reply) {
  categories = MapsIn(reply["categories"]);
  if (categories.empty()) categories = Reply::Parse(kBuiltInCategories).Items();
  categories.size() == 1 ? ShowLevel2(categories.front()) : ShowLevel1();
}

void SelectPayPopup::ShowLevel1() {
  level = 1;
  currentCategory = {};
  currentModes.clear();
  titleText->SetText("选择支付类型");
  cancelLabel->SetText("取消");
  ShowSlots(categories);
}

void SelectPayPopup::ShowLevel2(const Reply& category) {
  currentCategory = category;
  currentModes = MapsIn(category["modes"]);
  if (currentModes.empty()) return PopupCommon::Show("该栏目暂无支付方式");
  level = 2;
  const std::string name = category.TextOr("name");
  titleText->SetText(name.empty() ? "选择充值方式" : name);
  cancelLabel->SetText(categories.size() > 1 ? "返回" : "取消");
  ShowSlots(currentModes);
}

void SelectPayPopup::ShowSlots(const std::vector<Reply>& entries) {
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i]->SetActive(i < entries.size());
    if (i >= entries.size()) continue;
    slots[i]->SetPosition(entries.size() == 1 ? (origins[0] + origins[1]) / 2 : origins[i]);
    slots[i]->Child<Label>("Text")->SetText(entries[i].TextOr("name"));
    SetIcon(slots[i]->Child<Image>("PayIcon"), entries[i].TextOr("icon"),
            FallbackKey(entries[i], i));
  }
}

void SelectPayPopup::SetIcon(const Ref<Image>& image, std::string_view iconKey,
                             std::string_view fallback) {
  image->SetSprite(ResolveIcon(iconKey.empty() ? fallback : iconKey));
}

std::string_view SelectPayPopup::FallbackKey(const Reply& entry, size_t index) const {
  if (level == 1) return index == 0 ? "crypto" : "fiat";
  return entry.Is("mode", "offline") ? "offline" : "online";
}

void SelectPayPopup::OnSlotClick(size_t index) {
  if (level == 1 && index < categories.size()) return ShowLevel2(categories[index]);
  if (level == 2 && index < currentModes.size()) Pay(currentModes[index]);
}

void SelectPayPopup::Pay(const Reply& mode) {
  const std::string code = mode.TextOr("code");
  if (code.empty()) return;
  HideView();
  if (const Ref<RechargePayPopup> popup = RechargePayPopup::ResolveActive()) {
    // The popup looks up the package's count and price itself.
    popup->ShowForPackage(id, "", "", ResolveOfflineAssetKind(code, currentCategory),
                          !mode.Is("mode", "offline"));
  } else {
    if (NetMngr::TrySend("g/QDBuyDiamond", {code, id})) ShopDiamondTopPanel::AwaitPurchase();
  }
}

void SelectPayPopup::OnBackOrCancel() {
  level == 2 && categories.size() > 1 ? ShowLevel1() : HideView();
}

}  // namespace quorvel
