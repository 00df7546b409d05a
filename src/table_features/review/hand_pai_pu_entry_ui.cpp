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

// The bar's measures. A button's right end lies `right` from the bar's right edge.
struct Bar {
  static constexpr Vec2 kSize{672, 120};
  static constexpr float kLift = 28;
  static constexpr float kRadius = 14;
  static constexpr float kBorder = 1.5f;
  static constexpr float kBorderAlpha = 0.35f;
  static constexpr Insets kTipInsets{28, 8, 380, 8};
  static constexpr int kTipFontSize = 24;
  static constexpr float kButtonHeight = 64;
  static constexpr int kButtonFontSize = 26;
  static constexpr float kCloseRight = 24;
  static constexpr float kCloseWidth = 136;
  static constexpr float kOpenRight = 180;
  static constexpr float kOpenWidth = 176;
};

void MakeButton(const Ref<Node>& bar, const char* name, const char* caption, float right,
                float width, Color captionColor, Color color) {
  Build(bar, name)
      .At({1, 0.5f}, {-right, 0}, {width, Bar::kButtonHeight})
      .AsButton(caption, Bar::kButtonFontSize, captionColor, color, Bar::kRadius);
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
  Place(node)
      .At({0.5f, 0}, {0, Bar::kLift}, Bar::kSize)
      .AsImage(ThemeColor("handOverBar"), Bar::kRadius);
  node->Get<Image>()->SetBorder(Bar::kBorder,
                                UiTextCompat::DialogSureBg.WithAlpha(Bar::kBorderAlpha));
  quorvel::Build(node, "Tip")
      .Stretch(Bar::kTipInsets)
      .AsLabel(tip, Bar::kTipFontSize, kWhite, Align::Left)
      ->SetWide(WideText::Wrap);
  MakeButton(node, "Close", "关闭", Bar::kCloseRight, Bar::kCloseWidth,
             UiTextCompat::DialogCancelLabel, UiTextCompat::DialogCancelBg);
  MakeButton(node, "Open", "查看牌谱", Bar::kOpenRight, Bar::kOpenWidth,
             UiTextCompat::DialogSureLabel, UiTextCompat::DialogSureBg);
  OnTap("Close", [this] { node->Destroy(); });
  OnTap("Open", &HandPaiPuEntryUi::OpenReview);
}

void HandPaiPuEntryUi::OpenReview() {
  node->Destroy();
  TouchMove::SetRunning(false);
  GameUIManager::GetSingleton()->gameReviewPanel->Open();
}

}  // namespace quorvel
