#include "table_features/review/hand_pai_pu_entry_ui.h"

#include "core/shell/input/touch_move.h"
#include "engine/template/theme.h"
#include "engine/ui/builder.h"
#include "engine/ui/widgets.h"
#include "table/game_ui_manager.h"
#include "table_features/review/game_review_panel.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

constexpr char kBarName[] = "HandPaiPuEntry";
constexpr double kShownSeconds = 10;
constexpr float kRadius = 14;

// `right` is the distance of its right end from the bar's right edge.
void MakeButton(const Ref<Node>& bar, const char* name, const char* caption, float right,
                float width, Color captionColor, Color color) {
  Build(bar, name)
      .At({1, 0.5f}, {-right, 0}, {width, 64})
      .AsButton(caption, 26, captionColor, color, kRadius);
}

// They lie where the bar does, and would show through it and beside it.
void ShowSideBetButtons(const Ref<Node>& table, bool shown) {
  for (const char* path : {"Controlbtns/guessBtn", "Controlbtns/guessCard"}) {
    if (const Ref<Node> button = table->Find(path)) button->SetActive(shown);
  }
}

}  // namespace

void HandPaiPuEntryUi::OnCreate() { ShowSideBetButtons(node->Parent(), false); }

void HandPaiPuEntryUi::OnDestroy() { ShowSideBetButtons(node->Parent(), true); }

void HandPaiPuEntryUi::Show(const Ref<Node>& parent, std::string_view tip) {
  if (!parent) return;
  Hide(parent);
  const Ref<Node> bar = parent->AddChild(kBarName);
  const Ref<HandPaiPuEntryUi> entry = bar->Add<HandPaiPuEntryUi>();
  entry->Build(tip.empty() ? "本手结束，可看牌谱" : tip);
  entry->After(kShownSeconds, [bar] { bar->Destroy(); });
}

void HandPaiPuEntryUi::Hide(const Ref<Node>& parent) {
  if (const Ref<Node> bar = parent ? parent->Find(kBarName) : nullptr) bar->Destroy();
}

void HandPaiPuEntryUi::Build(std::string_view tip) {
  Place(node).At({0.5f, 0}, {0, 28}, {672, 120}).AsImage(ThemeColor("reviewEntryBar"), kRadius);
  node->Get<Image>()->SetBorder(1.5f, UiTextCompat::DialogSureBg.WithAlpha(0.35f));
  quorvel::Build(node, "Tip")
      .Stretch({28, 8, 380, 8})
      .AsLabel(tip, 24, kWhite, Align::Left)
      ->SetWide(WideText::Wrap);
  MakeButton(node, "Close", "关闭", 24, 136, UiTextCompat::DialogCancelLabel,
             UiTextCompat::DialogCancelBg);
  MakeButton(node, "Open", "查看牌谱", 180, 176, UiTextCompat::DialogSureLabel,
             UiTextCompat::DialogSureBg);
  OnTap("Close", [this] { node->Destroy(); });
  OnTap("Open", &HandPaiPuEntryUi::OpenReview);
}

void HandPaiPuEntryUi::OpenReview() {
  node->Destroy();
  TouchMove::SetRunning(false);
  GameUIManager::GetSingleton()->gameReviewPanel->Open();
}

}  // namespace quorvel
