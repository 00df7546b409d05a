#include "engine/render/texture.h"
#include "engine/ui/widgets.h"
#include "support/screen_test.h"
#include "uikit/style/legacy_anim_fix.h"
#include "uikit/style/legacy_shell_copy.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

using StyleTest = ScreenTest;
using Ui = UiTextCompat;

TEST_F(StyleTest, ButtonsAreCaptionedAndColouredByTheirNames) {
  const struct {
    const char* parent;
    const char* name;
    const char* text;
    const char* caption;
    Color background;
  } cases[] = {
      {R"(name="P")", "OK", "", "确定", Ui::DialogSureBg},
      {R"(name="P")", "SureBtn", " 加入 ", "加入", Ui::DialogSureBg},
      {R"(name="P")", "CancelBtn", "?□", "取消", Ui::DialogCancelBg},
      {R"(name="Close")", "SureBtn", "", "关闭", Ui::DialogCancelBg},
      {R"(with="SureCaption" sureCaption="确认带入")", "ok", "", "确认带入", Ui::DialogSureBg},
      {R"(name="P")", "BtnLoginOn", "", "登录", kWhite},
      {R"(name="P")", "Next", "", "", kWhite},
      {R"(name="Sure")", "ShareBtn", "", "", kWhite},
  };
  for (const auto& each : cases) {
    const Ref<Node> root = Show(fmt::format(
        R"(<Node {}><Button name="{}" color="white"><Label name="Text" text="{}"/></Button></Node>)",
        each.parent, each.name, each.text));
    Ui::FixRoot(root);
    EXPECT_EQ(root->GetInChildren<Label>()->Text(), each.caption) << each.name;
    EXPECT_EQ(root->GetInChildren<Image>()->GetColor(), each.background) << each.name;
  }
}

TEST_F(StyleTest, OnlyLabelsThatAreReallyLowStopWrapping) {
  const Ref<Node> root = Show(R"(
    <Node active="false">
      <Label name="Low" height="40" wide="wrap" bold="true" outline="black"/>
      <Label name="High" height="50" wide="wrap"/>
      <Label name="Growing" height="39" fit="height" wide="wrap"/>
      <VerticalLayout name="Column" height="0" fit="height">
        <Node height="200"/>
        <Label name="Back" ignoreLayout="true" wide="wrap"/>
      </VerticalLayout>
    </Node>)");
  Ui::FixRoot(root);
  const Ref<Label> low = root->Child<Label>("Low");
  EXPECT_EQ(low->Style().wide, WideText::Overflow);
  EXPECT_FALSE(low->Style().bold || low->Outline());
  for (const char* path : {"High", "Growing", "Column/Back"}) {
    EXPECT_EQ(root->Child<Label>(path)->Style().wide, WideText::Wrap) << path;
  }

  low->SetBold(true);
  Ui::FixRoot(root);
  EXPECT_TRUE(low->Style().bold);
  Ui::FixRoot(root, true);
  EXPECT_FALSE(low->Style().bold);
}

// The table's keypad keeps its own confirm button and outlined captions; a dialog's are repaired.
TEST_F(StyleTest, AControlWithItsOwnLookIsLeftAsItIsWritten) {
  const Ref<Node> root = Show(R"(
    <Node>
      <Button name="Sure" color="keypadSure" with="OwnLook">
        <Label name="Text" text="确定" fontSize="28" outline="black"/>
      </Button>
      <Node name="Dialog">
        <Button name="Sure" color="keypadSure">
          <Label name="Text" text="确定" fontSize="28" outline="black"/>
        </Button>
      </Node>
    </Node>)");
  Ui::FixRoot(root);
  const Ref<Label> own = root->Child<Label>("Sure/Text");
  EXPECT_EQ(root->Child<Image>("Sure")->GetColor(), Color(Ui::KeypadSureBg));
  EXPECT_EQ(own->FontSize(), 28);
  EXPECT_TRUE(own->Outline());
  EXPECT_EQ(root->Child<Image>("Dialog/Sure")->GetColor(), Color(Ui::DialogSureBg));
  EXPECT_FALSE(root->Child<Label>("Dialog/Sure/Text")->Outline());
}

TEST_F(StyleTest, InputsAreAlignedUnlessTheyHaveSeveralLines) {
  const Ref<Node> root = Show(R"(
    <Node>
      <TextInput name="One" align="center" indent="0"/>
      <TextInput name="Many" multiLine="true" align="topLeft" height="300"/>
    </Node>)");
  Ui::FixRoot(root);
  EXPECT_EQ(root->Child<Label>("One/Text")->Style().align, Align::Left);
  EXPECT_EQ(root->Child("One/Placeholder")->OffsetMin().x, 12);
  EXPECT_EQ(root->Child<Label>("Many/Text")->Style().align, Align::TopLeft);
}

TEST_F(StyleTest, RestyledButtonKeepsOneCaptionAndStillTakesTaps) {
  const Ref<Node> root = Show(R"(
    <Plane>
      <Image sprite="img/1"/>
      <Button name="Fold" size="108" sprite="icons/close">
        <Icon sprite="icons/close"/>
        <Label name="Old" text="旧"/>
        <Label name="Tip" size="10" x="300" active="false"/>
      </Button>
      <Image name="Paixing" y="-160" size="140 44" radius="8"><Label name="Text" text="两对"/></Image>
    </Plane>)");
  const Ref<Button> fold = root->Child<Button>("Fold");
  Ui::RestyleCircleActionButton(fold, "弃牌", Ui::TablePassIdle, Ui::TableLabel);
  Ui::StylePaixingLabel(root->Child<Label>("Paixing/Text"));
  Shot("uikit/restyled");
  EXPECT_THAT(VisibleTexts(), testing::ElementsAre("弃牌", "两对"));
  EXPECT_TRUE(fold->Child<Label>("Tip")->Outline());
  EXPECT_EQ(root->Child<Image>("Paixing")->GetColor(), Ui::PaixingBannerBg);

  bool folded = false;
  fold->onClick.Connect(fold, [&] { folded = true; });
  Tap("弃牌");
  EXPECT_TRUE(folded);
}

TEST(GeneratedSpritesTest, FadeOverOnePixel) {
  const Bitmap& circle = Ui::GetCircleSprite().texture->Pixels();
  EXPECT_THAT((std::array{circle.At(0, 0).a, circle.At(0, 31).a, circle.At(1, 31).a}),
              testing::ElementsAre(0, 63, 255));
  const Bitmap& box = Ui::GetRoundRectSprite().texture->Pixels();
  EXPECT_THAT((std::array{box.At(63, 63).a, box.At(63, 48).a, box.At(63, 47).a}),
              testing::ElementsAre(0, 183, 255));
}

TEST_F(StyleTest, RetiredWordingsAndEntriesGo) {
  const char* cases[][2] = {{"竞猜盘口", "趣味猜手"},
                            {" 偷看公共牌 ", "查看剩余公共牌"},
                            {"老千", ""},
                            {"com.vantrel.qmrx", "com.quorvel.app"}};
  for (const auto& [old, current] : cases) EXPECT_EQ(LegacyShellCopy::Sanitize(old), current);

  const Ref<Node> root = Show(R"(
    <Node>
      <Label name="Old" text="偷看手牌" fontSize="18" color="black"/>
      <Label name="wechat" text="外"/>
      <Node><Label name="wechat" text="内" fontSize="18"/></Node>
      <Label name="Missing Template: seat" text="坏"/>
    </Node>)");
  LegacyShellCopy::FixFirst(root);
  LegacyShellCopy::FixHall(root);
  EXPECT_THAT(VisibleTexts(), testing::ElementsAre("查看牌谱", "内"));
  EXPECT_EQ(root->Child<Label>("Old")->GetColor(), kWhite);
  EXPECT_EQ(root->Child<Label>("Old")->FontSize(), 22);
  EXPECT_EQ(root->Child<Label>("Node/wechat")->FontSize(), 18);
}

TEST_F(StyleTest, SeatClipsLoseTheirOldComponentsAndFlags) {
  const Ref<Node> root = Show(R"(
    <LegacyAnimation animation="9Persion">
      <LegacyAnimation animation="glow" active="false"/>
    </LegacyAnimation>)");
  LegacyAnimFix::Prepare(root);
  LegacyAnimFix::UnlegacyController();
  EXPECT_FALSE(root->GetInChildren<LegacyAnimation>());
  EXPECT_FALSE(AnimationClip::Load("9Persion")->legacy);
  EXPECT_TRUE(AnimationClip::Load("glow")->legacy);
}

}  // namespace
}  // namespace quorvel
