#include "engine/engine.h"
#include "engine/ui/widgets.h"
#include "support/screen_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public ScreenTest {
 protected:
  // Shows the template and notes what its controls fire.
  Ref<Node> Listen(std::string_view xml) {
    const Ref<Node> root = Show(xml);
    for (const Ref<Node>& node : root->Subtree()) {
      const auto note = [this, node](std::string what) { fired.push_back(node->Name() + what); };
      if (const auto button = node->Get<Button>()) button->onClick.Connect(node, [=] { note(""); });
      if (const auto toggle = node->Get<Toggle>()) {
        toggle->onChanged.Connect(node, [=](bool on) { note(on ? " on" : " off"); });
      }
      if (const auto slider = node->Get<Slider>()) {
        slider->onChanged.Connect(node, [=](double value) { note(fmt::format(" {}", value)); });
      }
      if (const auto view = node->Get<ScrollView>()) {
        view->onPullPastStart.Connect(node, [=] { note(" start"); });
        view->onPullPastEnd.Connect(node, [=] { note(" end"); });
      }
    }
    return root;
  }

  std::vector<std::string> TakeFired() { return std::exchange(fired, {}); }

 private:
  std::vector<std::string> fired;
};

constexpr const char* kList = R"(
  <ScrollColumn name="list" top="0" height="600" spacing="0" padding="0">
    <ScrollView name="strip" height="100" horizontal="true">
      <Node name="Viewport"><Node name="Content" left="0" width="2000"/></Node>
    </ScrollView>
    <Repeat count="9"><PrimaryButton name="row${n}" text="第${n}行" height="100"/></Repeat>
  </ScrollColumn>)";

TEST_F(ControlsTest, HitsFollowFlagsClipsAndGroupsButNotAlpha) {
  const Ref<Node> root = Listen(R"(
    <Button name="back">
      <Node left="0" bottom="0" size="100" clip="true"><Button name="clipped" left="0" width="200"/></Node>
      <Button name="grouped" left="300" bottom="0" size="100" alpha="0"><Image size="50"/></Button>
      <Image left="0" bottom="0" size="100" hit="false"/>
    </Button>)");
  for (const float x : {50, 150, 350}) TapAt({x, 50});
  EXPECT_THAT(TakeFired(), ElementsAre("clipped", "back", "grouped"));

  const Ref<CanvasGroup> group = root->Child<CanvasGroup>("grouped");
  group->SetInteractable(false);
  TapAt({350, 50});
  EXPECT_THAT(TakeFired(), IsEmpty());
  group->SetTakesHits(false);
  TapAt({350, 50});
  EXPECT_THAT(TakeFired(), ElementsAre("back"));
}

TEST_F(ControlsTest, ADragCancelsTheTapAndGoesToTheViewThatRunsItsWay) {
  const Ref<Node> root = Listen(kList);
  const Ref<ScrollView> list = root->Get<ScrollView>();
  const Ref<ScrollView> strip = root->Child<ScrollView>("Viewport/Content/strip");
  Drag("第1行", {5, 5});
  Drag("第2行", {80, 0});
  EXPECT_THAT(TakeFired(), ElementsAre("row1"));

  Drag("/strip", {-300, 10});
  Drag("/strip", {10, 40});
  EXPECT_NEAR(strip->Offset(), 300, 5);
  EXPECT_NEAR(list->Offset(), 40, 5);
  EXPECT_THAT(TakeFired(), IsEmpty());
}

TEST_F(ControlsTest, AListCoastsSpringsBackReportsPullsAndFollowsShrinkingContent) {
  const Ref<ScrollView> list = Listen(kList)->Get<ScrollView>();
  Drag("第1行", {0, -200});
  Wait(1);
  EXPECT_EQ(list->Offset(), 0);
  Drag("第5行", {0, 600});
  Wait(1);
  EXPECT_NEAR(list->Offset(), 400, 0.1);
  Engine::Get().Post({.type = InputEvent::Type::Wheel, .position = {300, 900}, .wheel = {0, -1}});
  RunFrame();
  EXPECT_THAT(TakeFired(), ElementsAre("list start", "list end", "list end"));

  Point(InputEvent::Type::Press, {300, 900});
  for (const float y : {880, 860, 840}) Point(InputEvent::Type::Move, {300, y});
  Point(InputEvent::Type::Release, {300, 840});
  Wait(0.2);
  EXPECT_LT(list->Offset(), 300);

  list->ScrollTo(400);
  list->Content()->Child("row9")->Destroy();
  Wait(0.1);
  EXPECT_NEAR(list->Offset(), 300, 0.1);
}

TEST_F(ControlsTest, InAGroupTheToggleGoingOffFiresFirst) {
  const Ref<Node> tabs = Listen(R"(
    <TabStrip><Tab name="a" text="甲" on="true"/><Tab name="b" text="乙"/></TabStrip>)");
  Tap("甲");
  Tap("乙");
  EXPECT_THAT(TakeFired(), ElementsAre("a off", "b on"));

  tabs->SetActive(false);
  tabs->Child<Toggle>("a")->SetOn(true);
  tabs->Child<Toggle>("a")->SetOn(true);
  tabs->Child<Toggle>("b")->SetOnSilently(true);
  EXPECT_THAT(TakeFired(), ElementsAre("b off", "a on"));
  EXPECT_EQ(tabs->Get<ToggleGroup>()->SelectedIndex(), 1);
}

TEST_F(ControlsTest, ASliderHoldsWholeNumbersWithinItsRange) {
  const Ref<Slider> slider =
      Listen(R"(<ValueSlider name="s" whole="true" max="8"/>)")->Get<Slider>();
  Slide("/s", 6);
  slider->SetRange(3, 3);
  Drag("/Handle", {300, 0});
  slider->SetRange(0, 2e9);
  slider->SetValue(1999999999);
  EXPECT_THAT(TakeFired(), ElementsAre("s 6", "s 3", "s 1999999999"));
}

TEST_F(ControlsTest, OverlaidSlidersCrossAndStayGrabbable) {
  Listen(R"(
    <Node>
      <ValueSlider name="low" whole="true" max="8" value="1" hit="false"/>
      <Slider name="high" whole="true" max="8" value="4" height="64" hit="false">
        <Node name="Handle Slide Area" left="20" right="20"><Image name="Handle" width="64"/></Node>
      </Slider>
    </Node>)");
  Slide("/low", 7);
  Slide("/high", 0);
  EXPECT_THAT(TakeFired(), ElementsAre("low 7", "high 0"));
}

TEST_F(ControlsTest, TheKeyboardReachesOnlyUncoveredControls) {
  Listen(R"(
    <Node>
      <PrimaryButton name="covered" top="0"/>
      <Plane><Switch name="switch" y="200"/><ValueSlider name="s" whole="true" max="8"/></Plane>
    </Node>)");
  for (const Key key : {Key::Tab, Key::Space, Key::Tab, Key::Right, Key::Tab, Key::Enter}) {
    PressKey(key);
  }
  EXPECT_THAT(TakeFired(), ElementsAre("switch on", "s 1", "switch off"));
}

TEST_F(ControlsTest, ACloneRefersToItsOwnPartsAndHasNoListeners) {
  const Ref<Node> root = Listen(R"(<Node><Switch name="a"/></Node>)");
  const Ref<Node> copy = root->Child("a")->Clone(root);
  copy->Get<Toggle>()->SetOn(true);
  EXPECT_TRUE(copy->Child("On")->IsActive());
  EXPECT_FALSE(root->Child("a/On")->IsActive());
  EXPECT_THAT(TakeFired(), IsEmpty());
}

}  // namespace
}  // namespace quorvel
