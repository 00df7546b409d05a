#include "device/extras/carousel.h"
#include "device/extras/carousel_ctrl.h"
#include "device/extras/locale.h"
#include "device/extras/scroll_message.h"
#include "support/screen_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

class ScrollMessageTest : public ScreenTest {
 protected:
  // The texts that start their run within that time.
  std::string Watch(double seconds) {
    std::string played;
    float lastX = -1e9f;
    for (const double end = Clock::Now() + seconds; Clock::Now() < end; RunFrame()) {
      const float x = std::exchange(lastX, text->node->Position().x);
      if (marquee->IsActive() && lastX > x) played += text->Text();
    }
    return played;
  }

  Ref<ScrollMessage> marquee = Show(R"(
    <Plane>
      <Image sprite="img/1"/>
      <Include template="device/scroll_message" top="88"/>
    </Plane>)")
                                   ->GetInChildren<ScrollMessage>();
  Ref<Label> text = marquee->Child<Label>("Mask/Text");
};

TEST_F(ScrollMessageTest, MessagesPlayTheirCountAndThenItHides) {
  EXPECT_FALSE(marquee->IsActive());
  marquee->moveSpeed = 1000;
  marquee->AddMessage("A", 2);
  marquee->AddMessage("B", 1);
  EXPECT_EQ(Watch(4), "AAB");
  EXPECT_FALSE(marquee->IsActive());

  marquee->AddMessage("今晚八点，俱乐部赛准时开始", 0);
  marquee->AddMessage("D", 1);
  Shot("device/scroll_message");
  EXPECT_THAT(Watch(4), testing::Not(testing::HasSubstr("D")));
  marquee->RemoveFirstMessage();
  EXPECT_EQ(Watch(2), "D");
}

class CarouselTest : public ScreenTest {
 protected:
  // Gives the page that it then comes to rest on.
  int Swipe(float pages, double seconds) {
    const Vec2 start = kCanvasSize / 2;
    const Vec2 end = start - Vec2{pages * carousel->node->Width(), 0};
    Point(InputEvent::Type::Press, start);
    Point(InputEvent::Type::Move, end);
    Wait(seconds);
    Point(InputEvent::Type::Release, end);
    Wait(0.3);
    return ShownPage();
  }

  int ShownPage() const {
    for (int i = 0; i < carousel->PageCount(); ++i) {
      const CarouselObj& page = carousel->carouselList[i];
      if (std::abs(page.page->CanvasRect().Center().x - 360) < 1 && page.dot->IsOn()) return i;
    }
    return -1;
  }

  Ref<Carousel> carousel =
      Show(R"(<Plane><Include template="device/carousel"/></Plane>)")->GetInChildren<Carousel>();
};

TEST_F(CarouselTest, DragsSnapToWholePagesAndFlicksTurnOne) {
  Shot("device/carousel");
  int presses = 0;
  carousel->carouselList[4].callback = [&](const Sprite&) { ++presses; };
  EXPECT_EQ(Swipe(0.1f, 0), 1);
  EXPECT_EQ(Swipe(1.2f, 0.5), 2);
  EXPECT_EQ(Swipe(-0.4f, 0.5), 2);
  EXPECT_EQ(Swipe(1.6f, 0.5), 4);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(Swipe(0, 0.5), 4);
  EXPECT_EQ(presses, 1);
}

TEST_F(CarouselTest, AutoPlaySwingsBetweenTheEnds) {
  for (int index : {9, 4, 0}) carousel->RemoveTexture(index);
  Wait(1);
  std::vector<int> visited;
  for (; visited.size() < 6; Wait(5)) visited.push_back(ShownPage());
  EXPECT_THAT(visited, ElementsAre(0, 1, 2, 1, 0, 1));

  while (carousel->PageCount() > 0) carousel->RemoveTexture(0);
  EXPECT_EQ(Swipe(0, 0.5), -1);
}

TEST_F(CarouselTest, AutoPlayTurnsWhileTheLoopSleeps) {
  Doze(1);
  const int first = ShownPage();
  Doze(carousel->playTimespan + 1);
  EXPECT_NE(ShownPage(), first);
}

TEST_F(ScrollMessageTest, TheMessageRunsWhileTheLoopSleeps) {
  marquee->AddMessage("今晚八点，俱乐部赛准时开始", 1);
  Doze(0.2);
  const float x = text->node->Position().x;
  Doze(0.5);
  EXPECT_LT(text->node->Position().x, x);
}

class PlaneDemoTest : public ScreenTest {};

TEST_F(PlaneDemoTest, EveryPlaneCanBeReached) {
  Show(R"(<Node><Include template="device/plane_demo"/></Node>)");
  Tap("/TestBottomPlane1/BtnOpen");
  Tap("/TestTopPlane1/BtnOpen");
  Tap("/TestTopPlane2/BtnOpen");
  Shot("device/plane_demo");
  EXPECT_THAT(LogLines(), testing::Contains("TestSidePlane OnAddComplete"));

  TapAt({600, 300});
  Wait(0.5);
  Tap("/TestTopPlane2/TitleBar/BtnBack");
  Tap("/TestTopPlane1/TitleBar/BtnBack");
  Wait(0.5);
  Tap("底层 2");
  Tap("/TestBottomPlane2/BtnOpen");
  Until("上层页面 2");
}

class LocaleTest : public ScreenTest {};

TEST_F(LocaleTest, KnownLabelsTurnEnglish) {
  const Ref<Node> root = Show(R"(<Node><Label text=" 弃牌 "/><Label text="弃牌了"/></Node>)");
  Locale::Overlay(root);
  EXPECT_THAT(VisibleTexts(), ElementsAre("Fold", "弃牌了"));
  EXPECT_EQ(Locale::T("club.name_ph"), "Club name, up to 12 characters");
  EXPECT_EQ(Locale::T("no.such.key"), "no.such.key");
}

}  // namespace
}  // namespace quorvel
