/*
 * Makes a node into a tag chip that can be deleted, and arranges the chips of a form in a grid.
 * Setup fills in the text, makes the colours follow the chip's toggle if it has one, provides the
 * delete button and lays out the container again. An existing delete button is reused and old
 * handlers are cleared, so the same chip can be set up repeatedly.
 */
#include "clubs/tags/club_tag_item_ui.h"

#include <algorithm>

#include "engine/template/theme.h"
#include "engine/ui/builder.h"
#include "engine/ui/widgets.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

// The search for an existing button and the test that keeps the delete button out of the tag
// styling both depend on this name.
constexpr char kDeleteName[] = "delTagBtn";

// The measures of the chips, their delete buttons and their grid.
struct Chip {
  static constexpr int kFontSize = 24;
  static constexpr int kLeastFontSize = 22;
  // A label across the whole chip keeps clear of the delete button.
  static constexpr Vec2 kLabelOffsetMin{10, 4};
  static constexpr Vec2 kLabelOffsetMax{-30, -4};
  static constexpr float kDeleteRadius = 14;
  static constexpr Vec2 kDeletePlace{-14, 0};
  static constexpr Vec2 kDeleteSize{28, 28};
  static constexpr Insets kDeleteReach{-24, -4, -4, -24};
  static constexpr int kCrossFontSize = 24;
  static constexpr float kGridPadding = 6;
  static constexpr Vec2 kGridSpacing{14, 12};
  static constexpr float kLeastGridWidth = 40;
  static constexpr float kFallbackGridWidth = 640;
  static constexpr float kLeastWidth = 150;
  static constexpr float kMostWidth = 340;
  static constexpr float kHeight = 56;
};

void ApplyReadableTagLabel(const Ref<Label>& label, bool selected) {
  UiTextCompat::FixTextGhosting(label);
  // A size of 0 or less becomes 24, 18 is raised to 22, and 30 stays.
  label->SetFontSize(label->FontSize() <= 0 ? Chip::kFontSize
                                            : std::max(label->FontSize(), Chip::kLeastFontSize));
  label->SetAlign(Align::Center);
  label->AllowOverflow();
  label->SetTakesHits(false);
  label->SetColor(selected ? ClubTagItemUi::TagLabelColor : ClubTagItemUi::TagLabelOffColor);
  // Only a label anchored across the whole chip gets these offsets; others keep their own place.
  // The tolerance allows for inexact anchors.
  if (label->node->AnchorMin().x < 0.01f && label->node->AnchorMax().x > 0.99f) {
    label->node->SetOffsets(Chip::kLabelOffsetMin, Chip::kLabelOffsetMax);
  }
}

void StyleTagTexts(const Ref<Node>& chip, bool selected) {
  for (const Ref<Label>& label : chip->GetAllInChildren<Label>()) {
    if (!ClubTagItemUi::IsDeleteGraphic(label->node)) ApplyReadableTagLabel(label, selected);
  }
}

void StyleTagBackgrounds(const Ref<Node>& chip, bool selected) {
  for (const Ref<Image>& image : chip->GetAllInChildren<Image>()) {
    // The ground is the chip's own image or that of a direct child; deeper images keep their
    // colours.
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
  const Ref<Button> button =
      Build(root, "Button").AsButton(ThemeColor("tagDelete"), Chip::kDeleteRadius);
  // The disc alone is too small for a finger.
  Build(button->node, "Reach").Stretch(Chip::kDeleteReach).AsImage(kClear);
  return root;
}

// Held inside the chip's rounded end, clear of its corners.
void NormalizeDeleteRect(const Ref<Node>& root) {
  Place(root).At({1, 0.5f}, Chip::kDeletePlace, Chip::kDeleteSize);
}

Ref<Button> EnsureDeleteButton(const Ref<Node>& chip) {
  Ref<Node> root = chip->Find(kDeleteName);
  if (!root) root = CreateDeleteButtonRoot(chip);
  // Applied to a button that came with the chip as well as to a new one, so both sit in the same
  // place.
  NormalizeDeleteRect(root);
  // The button may sit on a child named "Button" or on the root itself.
  const Ref<Node> holder = root->Find("Button") ? root->Find("Button") : root;
  Ref<Button> button = holder->GetOrAdd<Button>();
  const Ref<Label> cross = UiTextCompat::FindOrCreateButtonLabel(button);
  cross->SetText("×");
  cross->SetFontSize(Chip::kCrossFontSize);
  UiTextCompat::EnsureVisibleLabel(cross, Chip::kCrossFontSize);
  if (const Ref<Graphic> graphic = button->TargetGraphic()) graphic->SetTakesHits(true);
  return button;
}

// A width below 40 counts as not yet laid out: then the parent's width is tried, and after that
// 640 is assumed.
float GridWidth(const Ref<Node>& content) {
  for (const Ref<Node>& box : {content, content->Parent()}) {
    if (box && box->Width() >= Chip::kLeastGridWidth) return box->Width();
  }
  return Chip::kFallbackGridWidth;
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
    // Switched on while no handler is connected, so this change doesn't call `restyle`. The direct
    // call further down does the styling, for chips without a toggle too.
    toggle->SetOn(true);
    toggle->onChanged.Connect(chip, restyle);
    chip->BringToFront();
    // The chip has just moved to the end, so the add chip must follow it there to stay last.
    EnsureAddTipLast(content);
  }
  if (const Ref<Label> label = chip->Find<Label>("Label")) label->SetText(tagText);
  restyle(true);

  const Ref<Button> deleteButton = EnsureDeleteButton(chip);
  // Without this a chip set up twice would run two delete callbacks for one tap.
  deleteButton->onClick.Clear();
  deleteButton->onClick.Connect(chip, std::move(onDelete));
  deleteButton->SetActive(true);
  EnsureChipLayout(content);
}

void ClubTagItemUi::EnsureChipLayout(const Ref<Node>& content) {
  if (!content) return;
  // The grid takes over the arrangement, and two layouts on one node would compete for the same
  // children.
  if (const Ref<HorizontalLayout> row = content->Get<HorizontalLayout>()) row->Destroy();
  const float inner = GridWidth(content) - 2 * Chip::kGridPadding;
  const float half = (inner - Chip::kGridSpacing.x) / 2;
  // A width of 640 leaves 628 inside and (628 - 14) / 2 = 307 for each half, so there are two
  // columns. A width of 300 leaves 288 and halves of 137, below 150, so there is one column 288
  // wide. At 800 the halves of 387 are cut to 340.
  const bool twoColumns = half >= Chip::kLeastWidth;

  const Ref<GridLayout> grid = content->GetOrAdd<GridLayout>();
  grid->SetPadding(Insets::All(Chip::kGridPadding));
  grid->SetSpacing(Chip::kGridSpacing);
  grid->SetAlign(Align::TopLeft);
  grid->SetColumns(twoColumns ? 2 : 1);
  grid->SetCellSize(
      {std::clamp(twoColumns ? half : inner, Chip::kLeastWidth, Chip::kMostWidth), Chip::kHeight});
  RebuildLayout(content);
}

// Climbs through the parents, so the disc, its touch area and the cross all count as parts of the
// delete button.
bool ClubTagItemUi::IsDeleteGraphic(const Ref<Node>& node) {
  return node && (node->Name() == kDeleteName || IsDeleteGraphic(node->Parent()));
}

}  // namespace quorvel
