// What keeps a sectioned form tidy: one hint, one row of each kind, and no label said twice.
#include <algorithm>

#include "clubs/contacts/club_sea_contact_ui.h"
#include "clubs/forms/club_form_scroll_ui.h"
#include "clubs/tags/club_tag_item_ui.h"
#include "engine/base/strings.h"
#include "engine/template/theme.h"
#include "engine/ui/builder.h"
#include "engine/ui/widgets.h"

namespace quorvel {
namespace {

constexpr char kHeadTip[] = "点击头像更改俱乐部头像";

constexpr std::pair<const char*, const char*> kPlaceholders[] = {
    {"kefuTelegram", ClubSeaContactUi::kTelegramHint},
    {"kefuLine", ClubSeaContactUi::kLineHint},
    {"kefuWhatsApp", ClubSeaContactUi::kWhatsAppHint},
    {"clubName", "请输入俱乐部名称（12字以内）"},
    {"jianJie", "请输入俱乐部简介"},
};

bool IsInputFieldText(const Ref<Label>& label) {
  const Ref<InputField> input = label->node->GetInParents<InputField>();
  return input && (label == input->TextLabel() || label == input->Placeholder());
}

bool HasDigit(std::string_view text) { return text.find_first_of("0123456789") != text.npos; }

// Inputs and chips hold the user's own words, whatever they say.
bool LooksLikeHeadTip(const Ref<Label>& label) {
  if (IsInputFieldText(label) || label->node->GetInParents<Toggle>()) return false;
  return Contains(label->Text(), "点击") && ContainsAny(label->Text(), {"头像", "上传"});
}

void EnsureHeadTip(const Ref<Node>& panel) {
  const Ref<Node> head = panel->Find("ClubHead");
  if (!head) return;
  Ref<Node> hint = panel->FindDeep("HeadTip");
  for (const Ref<Label>& label : panel->GetAllInChildren<Label>()) {
    if (label->node == hint || !LooksLikeHeadTip(label)) continue;
    if (hint) {
      ClubSeaContactUi::Blank(label);
    } else {
      hint = label->node;
      hint->SetName("HeadTip");
      label->SetText(kHeadTip);
    }
  }
  if (hint) return;
  const float belowHead = head->Position().y - head->Height() * head->Pivot().y - 8;
  Build(panel, "HeadTip")
      .At({0.5f, 1}, {0, belowHead}, {560, 30})
      .AsLabel(kHeadTip, 22, ThemeColor("formHeadTip"));
}

void HideDuplicateBodyLabels(const Ref<Node>& body, std::string_view title) {
  if (!body) return;
  for (const Ref<Label>& label : body->GetAllInChildren<Label>()) {
    const std::string text = Trim(label->Text());
    if (IsInputFieldText(label) || !text.starts_with(title) || HasDigit(text)) continue;
    ClubSeaContactUi::Blank(label);
  }
}

void SetInputPlaceholder(const Ref<Node>& body, std::string_view text) {
  const Ref<InputField> input = body ? body->GetInChildren<InputField>() : nullptr;
  if (!input || !input->Placeholder()) return;
  input->Placeholder()->SetText(text);
  input->Placeholder()->SetFontSize(std::max(input->Placeholder()->FontSize(), 22));
}

}  // namespace

void ClubFormScrollUi::PolishSections(const Ref<Node>& panel) {
  EnsureHeadTip(panel);
  SplitMisplacedContactRows(panel);
  DedupeContactRows(panel);
  HideDuplicateBodyLabels(FindBody(panel, "clubName"), "俱乐部名称");
  RestoreCostBalanceRow(FindRow(panel, "Coin"));
  EnsureContactPlaceholders(panel);
  LayoutContactSectionBodies(panel);
  if (const Ref<Node> tags = FindRow(panel, "ClubTips")) {
    ClubTagItemUi::EnsureChipLayout(tags->Find("Scroll View/Viewport/Content"));
  }
}

void ClubFormScrollUi::SplitMisplacedContactRows(const Ref<Node>& panel) {
  MoveContactRowToSection(panel, "kefuLine");
  MoveContactRowToSection(panel, "kefuWhatsApp");
}

void ClubFormScrollUi::MoveContactRowToSection(const Ref<Node>& panel, const std::string& name) {
  const Ref<Node> body = FindBody(panel, name);
  const Ref<Node> row = panel->FindDeep(name);
  if (!body || !row || body->Find(name)) return;
  row->SetParent(body);
  NormalizeInputRowInBody(row);
}

void ClubFormScrollUi::DedupeContactRows(const Ref<Node>& panel) {
  for (const char* name : {"kefuTelegram", "kefuLine", "kefuWhatsApp"}) {
    const Ref<Node> body = FindBody(panel, name);
    Ref<Node> kept = body ? body->FindDeep(name) : nullptr;
    if (!kept) kept = panel->FindDeep(name);
    for (const Ref<Node>& other : panel->Subtree()) {
      if (other && other->Name() == name && other != kept) ClubSeaContactUi::DestroyNode(other);
    }
  }
}

void ClubFormScrollUi::EnsureContactPlaceholders(const Ref<Node>& panel) {
  for (const auto& [row, text] : kPlaceholders) SetInputPlaceholder(FindBody(panel, row), text);
}

void ClubFormScrollUi::LayoutContactSectionBodies(const Ref<Node>& panel) {
  for (const char* name : {"clubName", "kefuTelegram", "kefuLine", "kefuWhatsApp"}) {
    if (const Ref<Node> row = FindRow(panel, name)) NormalizeInputRowInBody(row);
  }
}

}  // namespace quorvel
