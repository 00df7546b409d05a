// The contacts as the club's detail screen shows them.
#include "clubs/club_manager.h"
#include "clubs/contacts/club_sea_contact_ui.h"
#include "core/shell/tools/system_clipboard.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace quorvel {
namespace {

constexpr char kPanelName[] = "ClubFuContact";
constexpr float kLineStep = 36;
const ClubSeaContactUi::Names TelegramDisplayNames = {"KeFuTelegram", "KeFuContact", "KeFuTG",
                                                      "KeFuWX"};
const ClubSeaContactUi::Names ContactPanelNames = {kPanelName, "ClubFuTelegram", "ClubFuTG",
                                                   "ClubFuWX"};

std::string FormatLine(const std::string& label, const std::string& value) {
  return label + ": " + (value.empty() ? "--" : value);
}

Ref<Label> FindDisplayText(const Ref<Node>& panel) {
  for (const std::string_view name : TelegramDisplayNames) {
    if (Ref<Label> label = panel->Find<Label>(name)) {
      label->node->SetName("KeFuTelegram");
      return label;
    }
  }
  for (const Ref<Label>& label : panel->GetAllInChildren<Label>()) {
    if (label->node != panel) return label;
  }
  return nullptr;
}

void BindOrCloneRow(const Ref<Node>& panel, const char* name, const std::string& text,
                    const Ref<Label>& telegramLine, float below) {
  if (!panel->Find(name) && telegramLine) {
    const Ref<Node> copy = telegramLine->node->Clone(panel);
    copy->SetName(name);
    copy->SetY(copy->Position().y - below);
  }
  if (const Ref<Label> line = panel->Find<Label>(name)) {
    line->SetText(text);
    line->SetActive(true);
  }
}

std::string FirstNonEmpty(std::initializer_list<std::string_view> texts) {
  for (const std::string_view text : texts) {
    if (!text.empty()) return std::string(text);
  }
  return "";
}

void CopyContact(const std::string& contact) {
  if (contact.empty()) return ClubManager::Show("暂无联络方式");
  SystemClipboard::SetText(contact);
  ClubManager::Show("复制成功");
}

}  // namespace

std::string ClubSeaContactUi::ReadHashtable(const Reply& map, std::string_view key,
                                            std::string_view fallbackKey) {
  return map.TextOr(map.Has(key) || fallbackKey.empty() ? key : fallbackKey);
}

Ref<Node> ClubSeaContactUi::FindContactPanel(const Ref<Node>& area) {
  if (!area) return nullptr;
  Ref<Node> panel = FindTransform(area, ContactPanelNames);
  for (const Ref<Node>& child : area->Children()) {
    if (!panel && child->Find("copyBtn")) panel = child;
  }
  if (panel) panel->SetName(kPanelName);
  return panel;
}

void ClubSeaContactUi::BindDisplay(const Ref<Node>& panel, const std::string& telegram,
                                   const std::string& line, const std::string& whatsapp) {
  if (!panel) return;
  panel->SetName(kPanelName);
  const Ref<Label> telegramLine = FindDisplayText(panel);
  if (telegramLine) telegramLine->SetText(FormatLine("Telegram", telegram));
  BindOrCloneRow(panel, "KeFuLINE", FormatLine("LINE", line), telegramLine, kLineStep);
  BindOrCloneRow(panel, "KeFuWA", FormatLine("WhatsApp", whatsapp), telegramLine, 2 * kLineStep);

  if (const Ref<Button> copy = panel->Find<Button>("copyBtn")) {
    const std::string first = FirstNonEmpty({telegram, line, whatsapp});
    copy->onClick.Clear();
    copy->onClick.Connect(panel, [first] { CopyContact(first); });
  }
}

}  // namespace quorvel
