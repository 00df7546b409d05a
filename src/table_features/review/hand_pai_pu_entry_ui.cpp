#include "table_features/review/hand_pai_pu_entry_ui.h"

#include "core/shell/input/touch_move.h"
#include "engine/ui/builder.h"
#include "engine/ui/widgets.h"
#include "table/game_ui_manager.h"
#include "table_features/review/game_review_panel.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

constexpr char kBarName[] = "HandPaiPuEntry";
constexpr double kShownSeconds = 10;
constexpr Color kGround{0.12f, 0.14f, 0.16f, 0.94f};
constexpr Color kCloseColor{0.35f, 0.38f, 0.42f};
constexpr float kRadius = 14;

// `x` is its centre's distance from the bar's right edge.
void MakeButton(const Ref<Node>& bar, const char* name, const char* caption, float x, float width,
                Color color) {
  Build(bar, name)
      .At({1, 0.5f}, {x + width / 2, 0}, {width, 56})
      .AsButton(caption, 24, UiTextCompat::DialogSureLabel, color, kRadius);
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
  Place(node).At({0.5f, 0}, {0, 28}, {640, 120}).AsImage(kGround, kRadius);
  quorvel::Build(node, "Tip")
      .Stretch({24, 8, 320, 8})
      .AsLabel(tip, 22, kWhite, Align::Left)
      ->SetWide(WideText::Wrap);
  MakeButton(node, "Close", "关闭", -72, 120, kCloseColor);
  MakeButton(node, "Open", "查看牌谱", -230, 160, UiTextCompat::DialogSureBg);
  OnTap("Close", [this] { node->Destroy(); });
  OnTap("Open", &HandPaiPuEntryUi::OpenReview);
}

void HandPaiPuEntryUi::OpenReview() {
  node->Destroy();
  TouchMove::SetRunning(false);
  GameUIManager::GetSingleton()->gameReviewPanel->Open();
}

}  // namespace quorvel
