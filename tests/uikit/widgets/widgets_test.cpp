#include "engine/ui/widgets.h"

#include "core/config/settings.h"
#include "support/screen_test.h"
#include "uikit/widgets/allin.h"
#include "uikit/widgets/card_row.h"
#include "uikit/widgets/data_icon.h"
#include "uikit/widgets/slider_bar.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using WidgetsTest = ScreenTest;

// The distances of the shown ticks from the left edge.
std::vector<float> Ticks(const Ref<Node>& bar) {
  std::vector<float> places;
  for (const Ref<Node>& node : bar->Subtree()) {
    if (node->Name() == "Tick" && node->IsActive()) places.push_back(node->CanvasPosition().x);
  }
  return places;
}

TEST_F(WidgetsTest, ASliderBarHasATickForAnyNumberOfValues) {
  const Ref<Node> node =
      Show(R"(<SliderBar left="-20" width="240" maxCount="4" value="4" max="4"/>)");
  EXPECT_THAT(Ticks(node), ElementsAre(0, 50, 100, 150, 200));
  node->Get<SliderBar>()->resetPoint(29);
  EXPECT_EQ(Ticks(node).size(), 30u);
  node->Get<SliderBar>()->resetPoint(0);
  EXPECT_THAT(Ticks(node), ElementsAre(0));
  EXPECT_EQ(node->Get<Slider>()->Value(), 0);
}

TEST_F(WidgetsTest, ARingEndsOnItsValueAndOneTipShowsAtATime) {
  const Ref<Node> root = Show(R"(
    <Node><DataIcon name="a" x="-150" tip="甲的说明"/><DataIcon name="b" x="150" tip="乙的说明"/></Node>)");
  const auto rings = root->GetAllInChildren<DataIcon>();
  for (const auto& [fraction, text] : {std::pair{0.37f, "37 %"}, {0.1f, "10 %"}, {7.f, "100 %"}}) {
    rings[0]->SetData(rings, fraction, "入池率");
    Wait(4);
    EXPECT_EQ(TextAt("/a/Text1"), text);
  }
  rings[1]->SetData(rings, 0, "胜率");
  Tap("/b");
  Until("乙的说明");
  Tap("/a");
  Until("甲的说明");
  EXPECT_FALSE(Sees("乙的说明"));
}

TEST_F(WidgetsTest, SampleKeysWorkOnlyUnderTheDeveloperSetting) {
  Show("<Allin/>")->Get<Allin>()->SetData(10, 4, "40%", "获胜");
  PressKey(Key{'j'});
  EXPECT_THAT(VisibleTexts(), ElementsAre("获胜", "4", "40%"));
  Settings::Current().developer.sampleKeys = true;
  PressKey(Key{'j'});
  Settings::Current() = {};
  EXPECT_THAT(VisibleTexts(), ElementsAre("手数", "5", "Allin"));
}

TEST_F(WidgetsTest, ARoundPictureTakesNoTapInItsCorners) {
  const Ref<Node> button = Show(R"(<Avatar with="Button" left="0" bottom="0" size="100"/>)");
  int taps = 0;
  button->Get<Button>()->onClick.Connect(button, [&] { ++taps; });
  TapAt({8, 8});
  EXPECT_EQ(taps, 0);
  TapAt({20, 20});
  EXPECT_EQ(taps, 1);
}

TEST_F(WidgetsTest, EveryAvatarIconAndCardHasItsPicture) {
  Show(R"(
    <GridLayout color="ground" cell="104" spacing="12" padding="18">
      <Repeat values="01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24">
        <Avatar sprite="img/syshead/sys_head_${value}"/>
        <Avatar sprite="img/clubicon/club_icon_${value}"/>
      </Repeat>
    </GridLayout>)");
  Shot("uikit/heads");

  const Ref<Node> sheet =
      Show(R"(<GridLayout color="teal" cell="52 73" spacing="3 20" padding="3 60"/>)");
  for (int card = 0; card < 3 * 52; ++card) {
    const int code = (card / 13 % 4 + 1) * 100 + card % 13 + 2;
    const Sprite face = LoadSprite(fmt::format("pai/{}/poker_{}", card / 52 + 1, code));
    sheet->AddChild("Card")->Add<Image>()->SetSprite(face);
  }
  Shot("uikit/decks");

  Show(R"(
    <Plane>
      <Image sprite="img/1"/>
      <GridLayout color="clear" cell="216 160" spacing="12" padding="18 160 18 18">
        <Repeat values="pai/card_back_2 pai/card_back_1 pai/card_back_0 img/gametype_0
                        img/gametype_1 img/gametype_2 img/gtype_0 img/gtype_1 img/gtype_2 img/盈利BG
                        img/损失BG">
          <Image sprite="${value}" keepAspect="true"/>
        </Repeat>
      </GridLayout>
    </Plane>)");
  Shot("uikit/backs_and_badges");
  EXPECT_THAT(TakeComplaints(), IsEmpty());
  EXPECT_EQ(CardFace("114").Name(), "pai/1/poker_114");
  for (const char* code : {"99", "", "../1/poker_114"}) EXPECT_EQ(CardFace(code), CardBack());
}

}  // namespace
}  // namespace quorvel
