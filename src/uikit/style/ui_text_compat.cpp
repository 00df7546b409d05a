#include "uikit/style/ui_text_compat.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/ui/widgets.h"

namespace quorvel {
namespace {

constexpr float kLeastLineHeight = 1.4f;  // in font sizes
constexpr float kLeastFieldInset = 12;
constexpr float kNearBlack = 0.2f;

// False when the root had been marked before.
bool MarkFixed(const Ref<Node>& root) {
  static std::vector<Ref<Node>> FixedRoots;
  std::erase_if(FixedRoots, [](const Ref<Node>& old) { return !old; });
  if (std::ranges::count(FixedRoots, root) > 0) return false;
  FixedRoots.push_back(root);
  return true;
}

// What GetAllInChildren<T> gives, in its order. Whether a class is a T is worked out once for each
// class, which costs less than casting every component of a large subtree.
template <class T>
std::vector<Ref<T>> AllIn(const Ref<Node>& root) {
  static std::unordered_map<const std::type_info*, bool> isT;
  std::vector<Ref<T>> all;
  for (const Ref<Component>& component : root->GetAllInChildren<Component>()) {
    if (!component) continue;
    const auto [known, added] = isT.try_emplace(&typeid(*component), false);
    if (added) known->second = component.As<T>() != nullptr;
    if (known->second) all.push_back(component.As<T>());
  }
  return all;
}

bool KeepsItsLook(const Ref<Node>& node) {
  return static_cast<bool>(node->GetInParents<OwnLook>());
}

// The nodes of a subtree that keep their look, found once for the whole subtree rather than by
// asking every ancestor of each label for the component.
class LookKeepers {
 public:
  explicit LookKeepers(const Ref<Node>& root) : all(KeepsItsLook(root)) {
    if (all) return;
    for (const Ref<OwnLook>& own : AllIn<OwnLook>(root)) {
      keepers.push_back(own->node.Get());
    }
  }

  bool Keep(const Ref<Node>& node) const {
    if (all || keepers.empty()) return all;
    for (Ref<Node> at = node; at; at = at->Parent()) {
      if (std::ranges::count(keepers, at.Get()) > 0) return true;
    }
    return false;
  }

 private:
  bool all;
  std::vector<const Node*> keepers;
};

bool MayClipItsLine(const Ref<Label>& text) {
  const TextStyle& style = text->Style();
  if (style.wide != WideText::Wrap && style.tall != TallText::Truncate) return false;
  // One that grows with its text is low only for as long as the text is short.
  const Ref<ContentFitter> fitter = text->node->Get<ContentFitter>();
  if (fitter && fitter->FitsHeight()) return false;
  return text->node->Height() < kLeastLineHeight * static_cast<float>(style.size);
}

void PreventLineClip(const Ref<Label>& text) {
  if (MayClipItsLine(text)) text->AllowOverflow();
}

void PadTextLeft(const Ref<Node>& text) {
  const Vec2 min = text->OffsetMin();
  if (text->AnchorMin().x == 0 && min.x < kLeastFieldInset) {
    text->SetOffsets({kLeastFieldInset, min.y}, text->OffsetMax());
  }
}

}  // namespace

void UiTextCompat::FixRoot(const Ref<Node>& root, bool force) {
  if (!root || (!MarkFixed(root) && !force)) return;
  const LookKeepers keepers(root);
  std::vector<Ref<Label>> labels = LabelsIn(root);
  std::erase_if(labels, [&](const Ref<Label>& text) { return keepers.Keep(text->node); });
  // A label may be low only because its layout has not run yet.
  if (std::ranges::any_of(labels, MayClipItsLine)) RebuildLayout(root);
  for (const Ref<Label>& text : labels) FixTextGhosting(text);
  for (const Ref<Button>& button : AllIn<Button>(root)) {
    if (!keepers.Keep(button->node)) FixButtonIfBlank(button);
  }
  for (const Ref<InputField>& field : AllIn<InputField>(root)) FixInputField(field);
  FixScrollRectMasks(root);
}

std::vector<Ref<Label>> UiTextCompat::LabelsIn(const Ref<Node>& root) { return AllIn<Label>(root); }

void UiTextCompat::FixTextGhosting(const Ref<Label>& text) {
  if (!text) return;
  DestroyTextEffects(text);
  text->SetBold(false);
  PreventLineClip(text);
  ApplyReadableContrast(text);
}

void UiTextCompat::FixInputField(const Ref<InputField>& field) {
  if (!field) return;
  const Ref<Label> text = field->TextLabel();
  const Ref<Label> placeholder =
      field->Placeholder() ? field->Placeholder() : field->Find<Label>("Placeholder");
  for (const Ref<Label>& label : {text, placeholder}) {
    DestroyTextEffects(label);
    if (!label || field->IsMultiLine()) continue;
    label->SetAlign(Align::Left);
    label->AllowOverflow();
  }
  if (text) PadTextLeft(text->node);
  if (text && placeholder) placeholder->node->CopyRect(text->node);

  InputField::CaretStyle caret;
  caret.width = std::max(caret.width, field->GetCaretStyle().width);
  field->SetCaretStyle(caret);
}

void UiTextCompat::FixScrollRectMasks(const Ref<Node>& root) {
  if (!root) return;
  for (const Ref<ScrollView>& view : AllIn<ScrollView>(root)) {
    const Ref<Node> viewport = view->Viewport() ? view->Viewport() : view->Find("Viewport");
    if (viewport) viewport->GetOrAdd<RectClip>();
    view->node->GetOrAdd<RectClip>();
  }
}

void UiTextCompat::EnsureVisibleLabel(const Ref<Label>& text, int minSize) {
  if (!text) return;
  ActivateText(text);
  DestroyTextEffects(text);
  text->SetFontSize(std::max(text->FontSize(), minSize));
  text->SetBold(false);
  const Color color = text->GetColor();
  text->SetColor(color.r + color.g + color.b < kNearBlack ? kWhite : color.WithAlpha(1));
  text->AllowOverflow();
  text->SetTakesHits(false);
}

void UiTextCompat::ActivateText(const Ref<Label>& text) {
  if (!text) return;
  text->SetActive(true);
  text->SetEnabled(true);
}

void UiTextCompat::DestroyTextEffects(const Ref<Label>& text) {
  if (text) text->SetOutline(std::nullopt);
}

}  // namespace quorvel
