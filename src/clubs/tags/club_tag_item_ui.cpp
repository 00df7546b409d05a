#include "clubs/tags/club_tag_item_ui.h"

#include <algorithm>

#include "engine/template/theme.h"
#include "engine/ui/builder.h"
#include "engine/ui/widgets.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

constexpr char kDeleteName[] = "delTagBtn";
constexpr float kGridPadding = 6;
constexpr Vec2 kGridSpacing{14, 12};
constexpr float kLeastChipWidth = 150;
constexpr float kMostChipWidth = 340;
constexpr float kChipHeight = 56;

void ApplyReadableTagLabel(const Ref<Label>& label, bool selected) {
  UiTextCompat::FixTextGhosting(label);
  label->SetFontSize(label->FontSize() <= 0 ? 24 : std::max(label->FontSize(), 22));
  label->SetAlign(Align::Center);
  label->AllowOverflow();
  label->SetTakesHits(false);
  label->SetColor(selected ? ClubTagItemUi::TagLabelColor : ClubTagItemUi::TagLabelOffColor);
  if (label->node->AnchorMin().x < 0.01f && label->node->AnchorMax().x > 0.99f) {
    label->node->SetOffsets({10, 4}, {-30, -4});  // clear of the delete button
  }
}

void StyleTagTexts(const Ref<Node>& chip, bool selected) {
  for (const Ref<Label>& label : chip->GetAllInChildren<Label>()) {
    if (!ClubTagItemUi::IsDeleteGraphic(label->node)) ApplyReadableTagLabel(label, selected);
  }
}

void StyleTagBackgrounds(const Ref<Node>& chip, bool selected) {
  for (const Ref<Image>& image : chip->GetAllInChildren<Image>()) {
    const bool isGround = image->node == chip || image->node->Parent() == chip;
    if (!isGround || ClubTagItemUi::IsDeleteGraphic(image->node)) continue;
    image->SetColor(selected ? ClubTagItemUi::TagBgOnColor : ClubTagItemUi::TagBgOffColor);
  }
}

void EnsureAddTipLast(const Ref<Node>& content) {
  if (const Ref<Node> addChip = content->Find("AddTip")) addChip->BringToFront();
}

Ref<Node> CreateDeleteButtonRoot(const Ref<Node>& chip) {
  Ref<Node> root = Build(chip, kDeleteName).node;
  const Ref<Button> button = Build(root, "Button").AsButton(ThemeColor("tagDelete"), 14);
  // The disc alone is too small for a finger.
  Build(button->node, "Reach").Stretch({-24, -4, -4, -24}).AsImage(kClear);
  return root;
}

// Held inside the chip's rounded end, clear of its corners.
void NormalizeDeleteRect(const Ref<Node>& root) { Place(root).At({1, 0.5f}, {-14, 0}, {28, 28}); }

Ref<Button> EnsureDeleteButton(const Ref<Node>& chip) {
  Ref<Node> root = chip->Find(kDeleteName);
  if (!root) root = CreateDeleteButtonRoot(chip);
  NormalizeDeleteRect(root);
  const Ref<Node> holder = root->Find("Button") ? root->Find("Button") : root;
  Ref<Button> button = holder->GetOrAdd<Button>();
  const Ref<Label> cross = UiTextCompat::FindOrCreateButtonLabel(button);
  cross->SetText("×");
  cross->SetFontSize(24);
  UiTextCompat::EnsureVisibleLabel(cross, 24);
  if (const Ref<Graphic> graphic = button->TargetGraphic()) graphic->SetTakesHits(true);
  return button;
}

float GridWidth(const Ref<Node>& content) {
  for (const Ref<Node>& box : {content, content->Parent()}) {
    if (box && box->Width() >= 40) return box->Width();
  }
  return 640;
}

}  // namespace

void ClubTagItemUi::Setup(const Ref<Node>& content, const Ref<Node>& chip, std::string_view tagText,
                          std::function<void()> onDelete) {
  if (!content || !chip) return;
  chip->SetActive(true);
  const auto restyle = [chip](bool selected) {
    StyleTagTexts(chip, selected);
    StyleTagBackgrounds(chip, selected);
  };
  if (const Ref<Toggle> toggle = chip->Get<Toggle>()) {
    toggle->onChanged.Clear();
    toggle->SetOn(true);
    toggle->onChanged.Connect(chip, restyle);
    chip->BringToFront();
    EnsureAddTipLast(content);
  }
  if (const Ref<Label> label = chip->Find<Label>("Label")) label->SetText(tagText);
  restyle(true);

  const Ref<Button> deleteButton = EnsureDeleteButton(chip);
  deleteButton->onClick.Clear();
  deleteButton->onClick.Connect(chip, std::move(onDelete));
  deleteButton->SetActive(true);
  EnsureChipLayout(content);
}

void ClubTagItemUi::EnsureChipLayout(const Ref<Node>& content) {
  if (!content) return;
  if (const Ref<HorizontalLayout> row = content->Get<HorizontalLayout>()) row->Destroy();
  const float inner = GridWidth(content) - 2 * kGridPadding;
  const float half = (inner - kGridSpacing.x) / 2;
  const bool twoColumns = half >= kLeastChipWidth;

  const Ref<GridLayout> grid = content->GetOrAdd<GridLayout>();
  grid->SetPadding(Insets::All(kGridPadding));
  grid->SetSpacing(kGridSpacing);
  grid->SetAlign(Align::TopLeft);
  grid->SetColumns(twoColumns ? 2 : 1);
  grid->SetCellSize(
      {std::clamp(twoColumns ? half : inner, kLeastChipWidth, kMostChipWidth), kChipHeight});
  RebuildLayout(content);
}

bool ClubTagItemUi::IsDeleteGraphic(const Ref<Node>& node) {
  return node && (node->Name() == kDeleteName || IsDeleteGraphic(node->Parent()));
}

}  // namespace quorvel
