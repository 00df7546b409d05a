/*
 * Builds nodes from XML text and checks both sides of it: a mistake gives one exact message and no
 * nodes, while sound text gives the expected texts, places and colours. Sizes and colours named in
 * the theme are checked through the numbers they come to.
 */
#include "engine/template/template.h"

#include "engine/template/theme.h"
#include "support/screen_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

using TemplateTest = ScreenTest;

TEST_F(TemplateTest, AMistakeIsOneLineWithItsPlaceAndLeavesNothingBehind) {
  // The line told is that of the mistake itself, not of the element's start: the unknown attribute
  // on the second line of a Label is reported at 2. Values are counted by words, so extra spaces
  // in a pivot do not matter but a missing or surplus number does.
  const std::pair<const char*, const char*> cases[] = {
      {"<Node>\n<Label>\n</Node>", "text:3: Start-end tags mismatch"},
      {"<Node>\n<Lable/></Node>", "text:2: no component or common template Lable"},
      {"<Label text='x'\n colour='red'/>", "text:2: unknown attribute colour"},
      {"<Node>\n\n<TitleBar color='pink'/></Node>", "text:3: color=\"pink\" is no colour"},
      {"<Node width='wide'/>", "text:1: width=\"wide\" is no number"},
      {"<Node pivot='0 1 0'/>", "text:1: pivot=\"0 1 0\" has the wrong number of values"},
      {"<Node pivot=' 0  1 0 1 0 '/>",
       "text:1: pivot=\" 0  1 0 1 0 \" has the wrong number of values"},
      {"<Label text='${x}'/>", "text:1: no parameter x"},
      {"<Include template='../theme'/>", "text:1: no template \"../theme\""},
      {"<Node left='1' right='1' width='1'/>", "text:1: too much said about the place along x"},
  };
  for (const auto& [xml, message] : cases) {
    const auto show = [this, text = xml] { Show(text); };
    // Compares the whole message, so anything added before or after it fails too.
    EXPECT_THAT(show, ThrowsMessage<BadFile>(StrEq(message)));
  }
  // Some cases open a sound Node before the mistake; no text from any of them may remain visible.
  EXPECT_THAT(VisibleTexts(), ElementsAre());
}

TEST_F(TemplateTest, AnIncludeTakesParametersPlacementAndChildren) {
  const Ref<Node> bar = Show(R"(
    <TitleBar title="设置" back="" bottom="2*margin-8"><TextButton text="保存"/></TitleBar>)");
  EXPECT_THAT(VisibleTexts(), ElementsAre("设置", "保存"));
  EXPECT_FALSE(bar->Find("Back"));
  // The bottom is 2*24 - 8 = 40 and the bar is 112 high, hence 152 at the top.
  EXPECT_EQ(bar->CanvasRect(), (Rect{{0, 40}, {720, 152}}));
  // A leading minus and a negative factor both parse, and products go before sums: -48 - 112 =
  // -160.
  EXPECT_EQ(ParseSize("-margin*2+titleBar*-1"), -160);
}

TEST_F(TemplateTest, ThemeColoursAreHexOrExactChannels) {
  EXPECT_EQ(ThemeColor("gold"), Color::Rgb(0xC9, 0xA8, 0x61));
  EXPECT_EQ(ThemeColor("guideShade"), (Color{0, 0, 0, 0.55f}));
  // Half has no exact hex form, as 0x80 of 255 is a little over 0.5, so such colours must be kept
  // as given.
  EXPECT_EQ(ThemeColor("dimmedCard"), (Color{0.5f, 0.5f, 0.5f}));
}

TEST_F(TemplateTest, TheCommonPiecesBuild) {
  Show(R"(
    <Plane>
      <TitleBar title="设置"><TextButton text="保存" right="8"/></TitleBar>
      <TabStrip><Tab text="全部" on="true"/><Tab text="德州"/><Tab text="奥马哈"/></TabStrip>
      <ScrollColumn top="titleBar+tabStrip">
        <Card>
          <Row label="音乐"><Switch on="true"/></Row>
          <Row label="震动"><Switch/></Row>
          <LinkRow label="版本" icon="icons/info" value="v1.0" divider="false"/>
        </Card>
        <TextInput left="margin" right="margin" placeholder="请输入账号" icon="icons/person" indent="76"/>
        <ValueSlider left="margin" right="margin" value="0.4"/>
        <HorizontalLayout with="ToggleGroup" left="margin" right="margin" height="64" spacing="16">
          <Choice text="1/2" on="true"/><Choice text="2/4"/><CheckBox text="自动" grouped="false" on="true"/>
        </HorizontalLayout>
        <DialogFrame title="提示" height="300">
          <Label text="确定退出游戏吗?" y="10" height="50"/>
          <SecondaryButton text="取消" left="padding" bottom="padding" width="252"/>
          <PrimaryButton text="确定" right="padding" bottom="padding" width="252"/>
        </DialogFrame>
      </ScrollColumn>
    </Plane>)");
  Shot("common/pieces");
  // Read after the picture is taken, so that complaints made while drawing count as well as those
  // made while building.
  EXPECT_THAT(TakeComplaints(), ElementsAre());
}

}  // namespace
}  // namespace quorvel
