/*
 * Turns the tag text into a short list and back, and spreads the tags over a row of slots. Apply
 * splits the text, finds or clones a fourth slot, fills or hides each slot and then places them.
 * The first slot never moves: its position is the origin for the others, and its size and parent
 * decide whether the row is squeezed or wrapped.
 */
#include "clubs/tags/club_tag_display.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "clubs/tags/club_tag_item_ui.h"
#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "uikit/style/shown_text.h"

namespace quorvel {
namespace {

using Slots = std::array<Ref<Node>, ClubTagDisplay::MaxCount>;

// How the tag slots share their row. An authored step shorter than `kLeastAuthoredStep` counts as
// none, and a parent narrower than `kLeastParentWidth` as not yet laid out.
struct Row {
  static constexpr float kSlotGap = 8;
  static constexpr float kLeastAuthoredStep = 20;
  static constexpr float kLeastParentWidth = 10;
  static constexpr float kFallbackWidth = 672;
  static constexpr float kLeastSlotWidth = 72;
  static constexpr float kLeastSlotHeight = 28;
  static constexpr float kLineGap = 6;
  // Of a slot's width: how much of the last one may stick out, and the step below which they wrap.
  static constexpr float kOverhang = 0.35f;
  static constexpr float kLeastStep = 0.65f;
};

// True for text, a plus and then only digits or spaces, as in "深筹码 +3". The last plus decides, and
// it may stand neither first nor last.
bool LooksLikeOverflowSuffix(std::string_view tag) {
  const size_t plus = tag.rfind('+');
  if (plus == tag.npos || plus == 0 || plus + 1 == tag.size()) return false;
  return tag.find_first_not_of("0123456789 ", plus + 1) == tag.npos;
}

std::string StripOverflowSuffix(std::string_view tag) {
  return Trim(tag.substr(0, tag.rfind('+')));
}

// The known names come first. Otherwise any label will do except those of the delete button, whose
// cross is a label too.
Ref<Label> FindLabel(const Ref<Node>& slot) {
  for (const char* name : {"Label", "TagText"}) {
    if (Ref<Label> label = slot->Find<Label>(name)) return label;
  }
  for (const Ref<Label>& label : slot->GetAllInChildren<Label>()) {
    if (!ClubTagItemUi::IsDeleteGraphic(label->node)) return label;
  }
  return nullptr;
}

std::string ReadChipText(const Ref<Node>& chip) {
  const Ref<Label> label = FindLabel(chip);
  return label ? Trim(TextShownOn(label)) : "";
}

// Climbs through the parents, so a node inside an add chip counts as well; the climb ends at a
// null parent.
bool IsAddChip(const Ref<Node>& node) {
  return node &&
         (node->Name() == "AddTip" || node->Name() == "addBtn" || IsAddChip(node->Parent()));
}

const char* FourthSlotName(std::string_view thirdName) {
  return thirdName == "tip3" || thirdName == "tip" ? "tip4" : "ClubTag4";
}

Ref<Node> EnsureFourthSlot(const Ref<Node>& first, const Ref<Node>& third, bool need) {
  const Ref<Node> source = third ? third : first;
  if (!source || !source->Parent()) return nullptr;
  const char* ownName = FourthSlotName(source->Name());
  for (const char* name : {ownName, "ClubTag4", "tip4"}) {
    // A slot that exists is returned even when it isn't needed, so that the caller can hide it.
    if (Ref<Node> slot = source->Parent()->Find(name)) return slot;
  }
  if (!need) return nullptr;
  Ref<Node> slot = source->Clone(source->Parent());
  // Under this name the next call finds the clone instead of making another.
  slot->SetName(ownName);
  slot->SetSiblingIndex(source->SiblingIndex() + 1);
  return slot;
}

void SetSlot(const Ref<Node>& slot, const std::vector<std::string>& tags, size_t index) {
  if (!slot) return;
  slot->SetActive(index < tags.size());
  const Ref<Label> label = FindLabel(slot);
  // A hidden slot keeps its old text until it is used again.
  if (!label || index >= tags.size()) return;
  label->SetText(tags[index]);
  label->AllowOverflow();
  label->SetTakesHits(false);
}

// The distance from slot to slot: as authored, or less where the row would run out of its parent.
float SlotStep(const Slots& slots, size_t count, float width) {
  const float left = slots[0]->Position().x;
  const float authored = slots[1] ? slots[1]->Position().x - left : 0;
  const float step =
      std::abs(authored) > Row::kLeastAuthoredStep ? authored : width + Row::kSlotGap;
  const float parentWidth = slots[0]->Parent()->Width();
  const float room =
      (parentWidth < Row::kLeastParentWidth ? Row::kFallbackWidth : parentWidth - Row::kSlotGap) -
      left;
  const auto steps = static_cast<float>(count - 1);
  const bool crowded = step * steps + Row::kOverhang * width > room;
  // Four slots 100 wide, starting at 0 without an authored step, have a step of 108. In a parent
  // 308 wide the room is 300; 3 × 108 + 35 = 359 exceeds it, so the step becomes 300 / 3 = 100. A
  // lone slot never reaches the division, where `steps` would be 0.
  return count > 1 && crowded && room > width ? room / steps : step;
}

void LayoutSlots(const Slots& slots, size_t count) {
  if (count == 0 || !slots[0] || !slots[0]->Parent()) return;
  const Vec2 origin = slots[0]->Position();
  const float width = std::max(slots[0]->Width(), Row::kLeastSlotWidth);
  float step = SlotStep(slots, count, width);
  // Only a full set of four wraps. With slots 100 wide the limit is 65: a parent 188 wide gives a
  // step of 180 / 3 = 60, so the first three return to a step of 108 and the fourth moves below
  // the first.
  const bool wraps = count == slots.size() && step < Row::kLeastStep * width;
  if (wraps) step = width + Row::kSlotGap;

  for (size_t i = 0; i < count; ++i) {
    if (slots[i]) slots[i]->SetPosition(origin + Vec2{step * static_cast<float>(i), 0});
  }
  if (wraps && slots[3]) {
    const float lineStep = std::max(slots[0]->Height(), Row::kLeastSlotHeight) + Row::kLineGap;
    slots[3]->SetPosition(origin - Vec2{0, lineStep});
  }
  const Ref<ScrollView> view = slots[0]->GetInParents<ScrollView>();
  // The axis is changed only where the slots lie directly in the scrolled content.
  if (view && view->Content() == slots[0]->Parent()) view->SetAxis(wraps ? kY : kX);
}

}  // namespace

std::vector<std::string> ClubTagDisplay::Split(std::string_view raw) {
  std::vector<std::string> tags;
  for (const std::string& piece : quorvel::Split(raw, SplitChar)) {
    std::string tag = Trim(piece);
    // The count is cut off before the check for emptiness, so "休闲局| |深筹码+3" gives the two tags 休闲局
    // and 深筹码.
    if (LooksLikeOverflowSuffix(tag)) tag = StripOverflowSuffix(tag);
    if (!tag.empty() && tags.size() < MaxCount) tags.push_back(std::move(tag));
  }
  return tags;
}

std::string ClubTagDisplay::Join(const std::vector<std::string>& tags) {
  std::vector<std::string> kept;
  for (const std::string& tag : tags) {
    // Cleaned before it is counted, so a tag made only of blanks or separators takes none of the
    // four places.
    std::string clean = Clean(tag);
    if (!clean.empty() && kept.size() < MaxCount) kept.push_back(std::move(clean));
  }
  return quorvel::Join(kept, {&SplitChar, 1});
}

std::string ClubTagDisplay::Clean(std::string_view tag) {
  // A separator left inside would split the tag in two when the text is read back: "a|b" becomes
  // "ab". Trimming comes last, since the removal can expose blanks at the ends.
  return Trim(ReplaceAll(tag, {&SplitChar, 1}, ""));
}

void ClubTagDisplay::Apply(std::string_view raw, const Ref<Node>& first, const Ref<Node>& second,
                           const Ref<Node>& third) {
  const std::vector<std::string> tags = Split(raw);
  const Slots slots{first, second, third, EnsureFourthSlot(first, third, tags.size() == MaxCount)};
  for (size_t i = 0; i < slots.size(); ++i) SetSlot(slots[i], tags, i);
  LayoutSlots(slots, tags.size());
}

std::vector<std::string> ClubTagDisplay::CollectSelected(const Ref<Node>& content) {
  std::vector<std::string> tags;
  if (!content) return tags;
  for (const Ref<Node>& chip : content->Children()) {
    const Ref<Toggle> toggle = chip->Get<Toggle>();
    // A chip without a toggle counts as switched on.
    if (!chip->IsActiveSelf() || IsAddChip(chip) || (toggle && !toggle->IsOn())) continue;
    if (std::string text = ReadChipText(chip); !text.empty()) tags.push_back(std::move(text));
  }
  return tags;
}

}  // namespace quorvel
