#include "table_features/insurance/insurance_guide_ui.h"

#include <fmt/core.h>

#include "engine/platform/platform.h"
#include "engine/template/theme.h"
#include "engine/ui/builder.h"
#include "engine/ui/widgets.h"
#include "table_features/insurance/insurance_panel.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

struct Step {
  const char* title;
  const char* body;
  const char* target;  // a child of the panel
};

constexpr Step kSteps[] = {
    {"底池", "底池是这手已投入的筹码。保险按底池计价。", "dichi"},
    {"Outs", "Outs 是能让落后方反超或追平的牌。点选出牌后赔率会变。", "OutsGround"},
    {"价格", "投保额 × 赔率 ≈ 赔付。可拖滑条，或点保本 / 等利。", "toubao"},
    {"放弃", "不买请点「放弃」。超时未操作也视为放弃。", "CloseBtn"},
};
constexpr int kStepCount = std::size(kSteps);

// The guide's measures. The card's texts start `top` below its upper edge, and its buttons are
// centred `kButtonInset` in from its lower corners.
struct Guide {
  static constexpr float kRadius = 14;
  static constexpr float kHighlightMargin = 16;
  static constexpr Vec2 kLeastHighlight{80, 48};
  static constexpr float kHighlightBorder = 3;
  static constexpr Vec2 kCardSize{672, 290};
  static constexpr float kCardLift = 36;
  static constexpr float kCardBorder = 1.5f;
  static constexpr float kCardBorderAlpha = 0.6f;
  static constexpr float kTextSide = 24;
  static constexpr int kTitleFontSize = 30;
  static constexpr float kTitleTop = 26;
  static constexpr int kBodyFontSize = 26;
  static constexpr float kBodyTop = 80;
  static constexpr Vec2 kButtonSize{220, 68};
  static constexpr int kButtonFontSize = 28;
  static constexpr Vec2 kButtonInset{150, 60};
};

Ref<Label> MakeText(const Ref<Node>& parent, const char* name, int fontSize, float top) {
  Ref<Label> text = Build(parent, name)
                        .Stretch({Guide::kTextSide, top, Guide::kTextSide, 0})
                        .AsLabel("", fontSize, kWhite, Align::TopLeft);
  text->SetWide(WideText::Wrap);
  return text;
}

Ref<Button> MakeButton(const Ref<Node>& parent, const char* name, const char* caption, Vec2 anchor,
                       Vec2 centre, Color captionColor, Color background) {
  Ref<Button> button =
      Build(parent, name)
          .At(anchor, centre, Guide::kButtonSize)
          .AsButton(caption, Guide::kButtonFontSize, captionColor, background, Guide::kRadius);
  button->node->SetPivot({0.5f, 0.5f});
  return button;
}

}  // namespace

bool InsuranceGuideUi::HasSeen() { return Platform::Preferences().GetInt(PrefsKey) == 1; }

void InsuranceGuideUi::MarkSeen() { Platform::Preferences().SetInt(PrefsKey, 1); }

void InsuranceGuideUi::Show(const Ref<InsurancePanel>& host, bool forceReplay) {
  if (!host || (!forceReplay && HasSeen())) return;
  if (const Ref<Node> old = host->Find("InsuranceGuide")) old->Destroy();
  const Ref<InsuranceGuideUi> guide =
      host->node->AddChild("InsuranceGuide")->Add<InsuranceGuideUi>();
  guide->panel = host;
  guide->replay = forceReplay;
  guide->Build();
  guide->ShowStep(0);
}

void InsuranceGuideUi::Build() {
  Place(node).Stretch().AsImage(ThemeColor("guideShade"));

  const Ref<Image> glow = quorvel::Build(node, "Highlight")
                              .Centered({}, Guide::kLeastHighlight)
                              .AsImage(ThemeColor("guideHighlight"), Guide::kRadius);
  glow->SetBorder(Guide::kHighlightBorder, ThemeColor("guideHighlightEdge"));
  glow->SetTakesHits(false);
  highlight = glow->node;

  const Ref<Node> box = quorvel::Build(node, "Card")
                            .At({0.5f, 0}, {0, Guide::kCardLift}, Guide::kCardSize)
                            .AsImage(ThemeColor("guideCard"), Guide::kRadius)
                            ->node;
  box->Get<Image>()->SetBorder(Guide::kCardBorder,
                               UiTextCompat::DialogSureBg.WithAlpha(Guide::kCardBorderAlpha));
  titleText = MakeText(box, "Title", Guide::kTitleFontSize, Guide::kTitleTop);
  titleText->SetColor(UiTextCompat::DialogSureBg);
  bodyText = MakeText(box, "Body", Guide::kBodyFontSize, Guide::kBodyTop);
  const Vec2 inset = Guide::kButtonInset;
  MakeButton(box, "Skip", "跳过", {0, 0}, inset, UiTextCompat::DialogCancelLabel,
             UiTextCompat::DialogCancelBg)
      ->onClick.Connect(this, &InsuranceGuideUi::Finish);
  const Ref<Button> next = MakeButton(box, "Next", "下一步", {1, 0}, {-inset.x, inset.y},
                                      UiTextCompat::DialogSureLabel, UiTextCompat::DialogSureBg);
  next->onClick.Connect(this, &InsuranceGuideUi::OnNext);
  nextLabel = next->Child<Label>("Text");
}

void InsuranceGuideUi::ShowStep(int index) {
  step = index;
  titleText->SetText(fmt::format("保险说明  {}/{}  {}", step + 1, kStepCount, kSteps[step].title));
  bodyText->SetText(kSteps[step].body);
  nextLabel->SetText(step + 1 < kStepCount ? "下一步" : "知道了");
  PlaceHighlight(step);
}

void InsuranceGuideUi::PlaceHighlight(int index) {
  const Ref<Node> target = panel->Find(kSteps[index].target);
  highlight->SetActive(static_cast<bool>(target));
  if (!target) return;
  highlight->SetSize(
      {std::max(target->Width() + Guide::kHighlightMargin, Guide::kLeastHighlight.x),
       std::max(target->Height() + Guide::kHighlightMargin, Guide::kLeastHighlight.y)});
  highlight->SetCanvasPosition(target->CanvasRect().Center());
}

void InsuranceGuideUi::OnNext() { step + 1 < kStepCount ? ShowStep(step + 1) : Finish(); }

void InsuranceGuideUi::Finish() {
  if (!replay) MarkSeen();
  node->Destroy();
}

}  // namespace quorvel
