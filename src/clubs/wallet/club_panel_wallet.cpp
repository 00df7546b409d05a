// The club screen's wallet: the revenue and its detail, in two modal views.
#include "clubs/club_manager.h"
#include "clubs/main/club_panel.h"
#include "clubs/wallet/revenue_texts.h"
#include "core/net/net_mngr.h"
#include "engine/template/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quorvel {
namespace {

constexpr int kRevenueEntries = 50;

// With "0" as the fallback, an entry without a status reads 待结算 further down, and one without a
// date shows "0".
std::string Value(const Reply& map, std::string_view key) { return map.TextOr(key, "0"); }

// Puts a fresh view in the place of the old one. It has no mask.
void CreateModal(Ref<Node>& view, std::string_view path) {
  // `view` is the panel's own field, so the old node goes before the field is overwritten;
  // otherwise it would stay on screen with no field left to close it.
  if (view) view->Destroy();
  view = Instantiate(path, ClubManager::clubManager->containerPopup);
  // The capture copies the Ref, so the button closes the view it sits in, whatever the field holds
  // by then.
  view->Child<Button>("关闭")->onClick.Connect(view, [view] { view->Destroy(); });
}

void AddDetailRow(const Ref<Node>& list, const Reply& entry) {
  const Ref<Node> row = Instantiate("clubs/wallet/revenue_row", list);
  // Rows at even positions lose their background, which stripes the list.
  if (row->SiblingIndex() % 2 == 0) row->Get<Image>()->SetColor(kClear);
  row->Child<Label>("Date")->SetText(DetailDate(Value(entry, "bizDate")));
  row->Child<Label>("Source")->SetText(SourceTypeName(Value(entry, "sourceType")));
  // Only "2" means diamonds; other values count as gold.
  const char* unit = entry.Is("currencyType", "2") ? " 钻石" : " 金币";
  row->Child<Label>("Amount")->SetText("+" + Value(entry, "ownerAmount") + unit);
  const Ref<Label> status = row->Child<Label>("Status");
  status->SetText(RevenueStatusName(Value(entry, "status")));
  status->SetColor(RevenueStatusColor(Value(entry, "status")));
}

}  // namespace

void ClubPanel::ShowRevenue(const Reply& reply) {
  if (!reply.Succeeded())
    return ClubManager::Show(reply.MessageOr("无法获取俱乐部钱包", NoMessage::Absent));
  // The reply may come after the panel was left. A failure has been reported by then, but no view
  // opens.
  if (!IsActive()) return;
  CreateModal(walletView, "clubs/wallet/wallet");
  // Each key names both a figure in the reply and a label node in the view, so the two must be
  // renamed together.
  for (const char* key : {"pendingGold", "pendingDiamond", "settledGold", "settledDiamond",
                          "walletGold", "walletDiamond"}) {
    walletView->FindDeep(key)->Get<Label>()->SetText(Value(reply, key));
  }
  walletView->Child<Button>("查看明细")->onClick.Connect(this, [this] {
    NetMngr::Send("c/getClubRevenueDetail", {clubId, 1, kRevenueEntries});
  });
}

void ClubPanel::ShowRevenueDetail(const Reply& reply) {
  if (!reply.Succeeded())
    return ClubManager::Show(reply.MessageOr("无法获取收益明细", NoMessage::Absent));
  if (!IsActive()) return;
  CreateModal(walletDetailView, "clubs/wallet/revenue");
  const std::vector<Reply> entries = reply.ListOrEmpty("list");
  const Ref<Node> list = walletDetailView->Child("Scroll/Viewport/Content");
  // The template brings its own "Empty" node, which stays when there are no entries.
  if (!entries.empty()) list->Child("Empty")->Destroy();
  for (const Reply& entry : entries) {
    if (entry.IsMap()) AddDetailRow(list, entry);
  }
}

void ClubPanel::CloseWallet() {
  // Either view may never have been opened, so each is checked by itself.
  if (walletView) walletView->Destroy();
  if (walletDetailView) walletDetailView->Destroy();
}

}  // namespace quorvel
