#include "uikit/style/legacy_shell_copy.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

// Applied in turn, so a text comes before the shorter ones that it contains.
constexpr std::pair<std::string_view, std::string_view> kReplacements[] = {
    {"偷看手牌", "查看牌谱"},
    {"偷看公牌", "查看剩余公共牌"},
    {"偷看", "查看"},
    {"老千", ""},
    {"竞猜盘口", "趣味猜手"},
    {"盘口", "娱乐"},
    {"打赏看牌", "查看剩余公共牌"},
    {"打赏", "查看剩余公共牌"},
    {"确定查看公共牌", "确定查看剩余公共牌"},
    {"查看公共牌", "查看剩余公共牌"},
    {"com.vantrel.tavrenix", "com.quorvel.app"},
    {"com.vantrel.qmrx", "com.quorvel.app"},
    {"vantrel", "Quorvel"},
    {"岚栖", "Quorvel"},
};

constexpr int kLeastFontSize = 22;

void DestroyMissingPrefabNodes(const Ref<Node>& root) {
  if (!root) return;
  for (const Ref<Node>& each : root->Subtree()) {
    if (!each || each == root) continue;
    if (each->Name().starts_with(LegacyShellCopy::kMissingTemplateMarker)) each->Destroy();
  }
}

void FixLeftPublicCardsEntry(const Ref<Node>& root) {
  LegacyShellCopy::HideLegacyNodes(root, {"dashang"});
}

}  // namespace

std::string LegacyShellCopy::Sanitize(std::string_view text) {
  std::string result(text);
  for (const auto& [legacy, current] : kReplacements) {
    if (Contains(result, legacy)) result = ReplaceAll(result, legacy, current);
  }
  return Trim(result);
}

void LegacyShellCopy::FixAllTexts(const Ref<Node>& root) {
  if (!root) return;
  for (const Ref<Label>& label : UiTextCompat::LabelsIn(root)) {
    const std::string text = Sanitize(label->Text());
    if (text == label->Text()) continue;
    label->SetText(text);
    UiTextCompat::EnsureVisibleLabel(label, kLeastFontSize);
  }
}

void LegacyShellCopy::HideLegacyNodes(const Ref<Node>& root,
                                      std::initializer_list<std::string_view> names) {
  if (!root) return;
  for (const Ref<Node>& child : root->Children()) {
    if (std::ranges::count(names, child->Name()) > 0) child->SetActive(false);
  }
}

void LegacyShellCopy::FixFirst(const Ref<Node>& root) {
  DestroyMissingPrefabNodes(root);
  FixAllTexts(root);
}

void LegacyShellCopy::FixHall(const Ref<Node>& root) {
  FixAllTexts(root);
  HideLegacyNodes(root, {"isLook", "SelectButton", "wechat", "qqShare", "wxShare"});
}

void LegacyShellCopy::FixGame(const Ref<Node>& root) {
  FixAllTexts(root);
  FixLeftPublicCardsEntry(root);
  HideLegacyNodes(root, {"isLook", "SelectButton", "SelectPanel"});
}

}  // namespace quorvel
