#include "clubs/contacts/club_sea_contact_ui.h"

#include <algorithm>

#include "clubs/forms/club_form_scroll_ui.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace quorvel {
namespace {

constexpr char kNameCaption[] = "俱乐部名称";
constexpr float kLeastRowStep = 58;
const ClubSeaContactUi::Names ContactInputNames = {"kefuTelegram", "kefuContact", "kefuTG",
                                                   "kefuWX"};

bool IsReservedName(std::string_view name) {
  return name == "clubName" || name == "jianJie" || name == "kefuLine" || name == "kefuWhatsApp";
}

// Unlike Node::FindDeep it prefers a direct child, and never gives the root.
Ref<Node> FindDeep(const Ref<Node>& root, std::string_view name) {
  if (Ref<Node> child = root->Find(name)) return child;
  for (const Ref<Node>& child : root->Children()) {
    if (Ref<Node> found = FindDeep(child, name)) return found;
  }
  return nullptr;
}

Ref<Node> FindFormPanelRoot(const Ref<Node>& node) {
  for (Ref<Node> above = node; above; above = above->Parent()) {
    if (above->Find("ToggleGroup") && above->Find("ClubHead")) return above;
  }
  return node;
}

bool IsUnderFormScroll(const Ref<Node>& node) {
  return node &&
         (node->Name() == ClubFormScrollUi::ScrollName || IsUnderFormScroll(node->Parent()));
}

Ref<InputField> GetInput(const Ref<Node>& row) {
  return row ? row->GetInChildren<InputField>() : nullptr;
}

void SetPlaceholder(const Ref<InputField>& input, std::string_view text) {
  if (input && input->Placeholder()) input->Placeholder()->SetText(text);
}

// The row's labels, but for the two that its input shows.
std::vector<Ref<Label>> SideLabels(const Ref<Node>& row, const Ref<InputField>& input) {
  std::vector<Ref<Label>> labels = row->GetAllInChildren<Label>();
  std::erase_if(labels, [&](const Ref<Label>& label) {
    return input && (label == input->Placeholder() || label == input->TextLabel());
  });
  return labels;
}

bool IsOverlayContactLabel(const std::string& text) {
  return text == "Telegram" || text == "LINE" || text == "WhatsApp" || text == kNameCaption ||
         text.starts_with("Telegram（") || text.starts_with("Telegram(") ||
         ContainsAny(text, {"客服", "选填", "自行添加"});
}

void ClearContactOverlayLabels(const Ref<Node>& row, const Ref<InputField>& input) {
  for (const Ref<Label>& label : SideLabels(row, input)) {
    if (IsOverlayContactLabel(Trim(label->Text()))) ClubSeaContactUi::Blank(label);
  }
}

// Leaves the row an empty input with nothing lying over its placeholder.
Ref<InputField> PrepareInput(const Ref<Node>& row, std::string_view placeholder) {
  Ref<InputField> input = GetInput(row);
  ClearContactOverlayLabels(row, input);
  SetPlaceholder(input, placeholder);
  if (input) input->SetText("");
  return input;
}

void SetClubNameSideLabel(const Ref<Node>& row, const Ref<InputField>& input) {
  for (const Ref<Label>& label : SideLabels(row, input)) {
    if (label->node->IsInside(input->node) && label->node->Parent() != row) continue;
    const std::string text = Trim(label->Text());
    if (text.empty() || text == "Telegram" || ContainsAny(text, {"俱乐部", "名称", "选填"})) {
      label->SetText(kNameCaption);
      label->SetEnabled(true);
    }
  }
}

void EnsureClubNamePlaceholder(const Ref<Node>& root) {
  const Ref<Node> row = FindDeep(root, "clubName");
  const Ref<InputField> input = GetInput(row);
  if (!input) return;
  SetPlaceholder(input, "请输入俱乐部名称(12字以内)");
  SetClubNameSideLabel(row, input);
}

// A form without a name row has it under the Telegram row's name.
void RepairHijackedClubName(const Ref<Node>& root) {
  const Ref<Node> row = FindDeep(root, "kefuTelegram");
  if (!row || FindDeep(root, "clubName")) return;
  row->SetName("clubName");
  ClubSeaContactUi::DestroyNode(FindDeep(root, "kefuLine"));
  ClubSeaContactUi::DestroyNode(FindDeep(root, "kefuWhatsApp"));
}

Ref<Node> CreateContactInputBelowClubName(const Ref<Node>& root) {
  const Ref<Node> nameRow = FindDeep(root, "clubName");
  return nameRow ? nameRow->Clone(nameRow->Parent()) : nullptr;
}

Ref<InputField> EnsureCloneInput(const Ref<Node>& panel, const Ref<Node>& telegramRow,
                                 const char* name, std::string_view placeholder) {
  Ref<Node> row = FindDeep(panel, name);
  if (!row) {
    row = telegramRow->Clone(IsUnderFormScroll(telegramRow) ? panel : telegramRow->Parent());
    row->SetName(name);
  }
  return PrepareInput(row, placeholder);
}

// Until the form has sections, the contacts lie one below the other under the name.
void LayoutContactForm(const Ref<Node>& root, const Ref<Node>& telegramRow) {
  const Ref<Node> nameRow = FindDeep(root, "clubName");
  if (!nameRow || IsUnderFormScroll(nameRow)) return;
  const float step = std::max({nameRow->Height() + 10, telegramRow->Height() + 10, kLeastRowStep});
  Vec2 position = nameRow->Position();
  for (const char* name : {"kefuTelegram", "kefuLine", "kefuWhatsApp"}) {
    position.y -= step;
    if (const Ref<Node> row = FindDeep(root, name)) row->SetPosition(position);
  }
}

}  // namespace

ClubSeaContactUi::Fields ClubSeaContactUi::EnsureInputs(const Ref<Node>& root,
                                                        Names telegramNames) {
  if (!root) return {};
  RepairHijackedClubName(root);
  EnsureClubNamePlaceholder(root);
  Ref<Node> row = FindTransform(root, telegramNames);
  if (!row) row = FindTransform(root, ContactInputNames);
  if (!row) row = CreateContactInputBelowClubName(root);
  if (!row) {
    LogWarning("ClubSeaContactUi: missing telegram contact input");
    return {};
  }
  row->SetName("kefuTelegram");

  const Ref<Node> panel = FindFormPanelRoot(root);
  Fields fields{PrepareInput(row, kTelegramHint),
                EnsureCloneInput(panel, row, "kefuLine", kLineHint),
                EnsureCloneInput(panel, row, "kefuWhatsApp", kWhatsAppHint)};
  LayoutContactForm(root, row);
  if (panel->Find(ClubFormScrollUi::ScrollName)) ClubFormScrollUi::Ensure(panel);
  return fields;
}

std::string ClubSeaContactUi::SafeText(const Ref<InputField>& input) {
  return input ? Trim(input->Text()) : "";
}

void ClubSeaContactUi::DestroyNode(const Ref<Node>& node) {
  if (node) node->Destroy();
}

void ClubSeaContactUi::Blank(const Ref<Label>& label) {
  label->SetText("");
  label->SetEnabled(false);
}

Ref<Node> ClubSeaContactUi::FindTransform(const Ref<Node>& root, Names names) {
  for (const std::string_view name : names) {
    Ref<Node> found = FindDeep(root, name);
    if (found && !IsReservedName(name)) return found;
  }
  return nullptr;
}

}  // namespace quorvel
