#include "table_features/insurance/insurance_guide_ui.h"

#include <fmt/core.h>

#include "engine/platform/platform.h"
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

constexpr Color kShade{0, 0, 0, 0.55f};
constexpr Color kHighlight{1, 0.84f, 0.35f, 0.22f};
constexpr Color kCard{0.122f, 0.165f, 0.149f, 0.98f};  // the theme's raised
constexpr float kRadius = 14;
constexpr float kHighlightMargin = 16;
constexpr Vec2 kLeastHighlight{80, 48};

Ref<Label> MakeText(const Ref<Node>& parent, const char* name, int fontSize, float top) {
  Ref<Label> text =
      Build(parent, name).Stretch({24, top, 24, 0}).AsLabel("", fontSize, kWhite, Align::TopLeft);
  text->SetWide(WideText::Wrap);
  return text;
}

Ref<Button> MakeButton(const Ref<Node>& parent, const char* name, const char* caption, Vec2 anchor,
                       Vec2 centre, Color captionColor, Color background) {
  Ref<Button> button = Build(parent, name)
                           .At(anchor, centre, {220, 68})
                           .AsButton(caption, 28, captionColor, background, kRadius);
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
  Place(node).Stretch().AsImage(kShade);

  const Ref<Image> glow =
      quorvel::Build(node, "Highlight").Centered({}, kLeastHighlight).AsImage(kHighlight, kRadius);
  glow->SetBorder(3, kHighlight.WithAlpha(0.95f));
  glow->SetTakesHits(false);
  highlight = glow->node;

  const Ref<Node> box =
      quorvel::Build(node, "Card").At({0.5f, 0}, {0, 36}, {672, 290}).AsImage(kCard, kRadius)->node;
  box->Get<Image>()->SetBorder(1.5f, UiTextCompat::DialogSureBg.WithAlpha(0.6f));
  titleText = MakeText(box, "Title", 30, 26);
  titleText->SetColor(UiTextCompat::DialogSureBg);
  bodyText = MakeText(box, "Body", 26, 80);
  MakeButton(box, "Skip", "跳过", {0, 0}, {150, 60}, UiTextCompat::DialogCancelLabel,
             UiTextCompat::DialogCancelBg)
      ->onClick.Connect(this, &InsuranceGuideUi::Finish);
  const Ref<Button> next = MakeButton(box, "Next", "下一步", {1, 0}, {-150, 60},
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
  highlight->SetSize({std::max(target->Width() + kHighlightMargin, kLeastHighlight.x),
                      std::max(target->Height() + kHighlightMargin, kLeastHighlight.y)});
  highlight->SetCanvasPosition(target->CanvasRect().Center());
}

void InsuranceGuideUi::OnNext() { step + 1 < kStepCount ? ShowStep(step + 1) : Finish(); }

void InsuranceGuideUi::Finish() {
  if (!replay) MarkSeen();
  node->Destroy();
}

}  // namespace quorvel
