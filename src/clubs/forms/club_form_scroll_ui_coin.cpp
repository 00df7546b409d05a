// The create form's line of a diamond, the cost and the balance.
#include "clubs/contacts/club_sea_contact_ui.h"
#include "clubs/forms/club_form_scroll_ui.h"
#include "core/shell/static_data.h"
#include "engine/base/strings.h"
#include "engine/ui/builder.h"
#include "engine/ui/widgets.h"
#include "uikit/style/shown_text.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

constexpr float kCostShare = 0.48f;  // of the row's width
constexpr float kEdge = 24;          // between the box's edges and what it holds
constexpr float kIconSize = 36;
constexpr float kIconGap = 12;

Ref<Label> EnsureCoinText(const Ref<Node>& row, const std::string& name) {
  Ref<Node> text = row->Find(name) ? row->Find(name) : row->FindDeep(name);
  if (!text) text = row->AddChild(name);
  text->SetParent(row);
  Ref<Label> label = text->GetOrAdd<Label>();
  label->SetColor(kWhite);
  UiTextCompat::EnsureVisibleLabel(label, 28);
  return label;
}

// The row is re-rendered from what it shows, which may hold words around the figures.
std::string DigitsShownOn(const Ref<Label>& label) {
  std::string text = TextShownOn(label);
  std::erase_if(text, [](char each) { return (each < '0' || each > '9') && each != '.'; });
  return text;
}

void Reword(const Ref<Label>& label, const std::string& caption, int fallback) {
  const std::string digits = DigitsShownOn(label);
  label->SetText(caption + (digits.empty() ? std::to_string(fallback) : digits));
}

// Keeps one icon, at the left end, and gives the room that it takes.
float CompactCoinIcons(const Ref<Node>& row) {
  Ref<Image> icon;
  for (const Ref<Image>& image : row->GetAllInChildren<Image>()) {
    if (image->node == row || image->node->Get<Label>()) continue;
    if (!icon && image->GetSprite() && image->IsEnabled()) icon = image;
    image->SetEnabled(image == icon);
  }
  if (!icon) return kEdge;
  icon->node->SetParent(row);
  icon->node->SendToBack();
  icon->SetActive(true);
  Place(icon->node).At({0, 0.5f}, {kEdge, 0}, {kIconSize, kIconSize});
  return kEdge + kIconSize + kIconGap;
}

void LayoutCoinLabel(const Ref<Label>& label, Align side, float inset) {
  if (side == Align::Left) {
    Place(label->node).Between({0, 0}, {kCostShare, 1}, {inset, 4, 4, 4});
  } else {
    Place(label->node).Between({kCostShare, 0}, {1, 1}, {inset, 4, kEdge, 4});
  }
  label->SetAlign(side);
}

}  // namespace

void ClubFormScrollUi::RefreshDiamondRow(const Ref<Node>& panel) {
  if (!panel) return;
  const Ref<Node> row = FindRow(panel, "Coin");
  RestoreCostBalanceRow(row ? row : panel->Find("Coin"));
}

void ClubFormScrollUi::RestoreCostBalanceRow(const Ref<Node>& row) {
  if (!row) return;
  ClubSeaContactUi::DestroyNode(row->Find("CostCaption"));
  ClubSeaContactUi::DestroyNode(row->Find("BalanceCaption"));
  StretchInParent(row, 72);
  const Ref<Label> cost = EnsureCoinText(row, "Text");
  const Ref<Label> balance = EnsureCoinText(row, "Text (1)");
  for (const Ref<Label>& other : row->GetAllInChildren<Label>()) {
    if (other == cost || other == balance) continue;
    if (ContainsAny(other->Text(), {"花费", "余额"})) ClubSeaContactUi::Blank(other);
  }

  LayoutCoinLabel(cost, Align::Left, CompactCoinIcons(row));
  Reword(cost, "花费：", 0);
  LayoutCoinLabel(balance, Align::Right, 8);
  Reword(balance, "余额：", StaticData::diamond);
}

}  // namespace quorvel
