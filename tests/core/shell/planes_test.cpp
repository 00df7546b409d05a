#include "core/shell/planes/plane_manager.h"
#include "core/shell/shell_test.h"
#include "engine/engine.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> hooks;

class NotingPlane : public BasePlane {
  void OnAddStart() override { Note("add"); }
  void OnAddComplete() override { Note("added"); }
  void OnRemoveStart() override { Note("remove"); }
  void OnRemoveComplete() override { Note("removed"); }
  void Note(const char* hook) { hooks.push_back(node->Name() + " " + hook); }
};

QUORVEL_COMPONENT(NotingPlane);

class PlanesTest : public ShellTest {
 protected:
  PlanesTest() { Build(); }

  void Build() {
    root = Show(R"(
      <PlaneManager>
        <Node name="Bottom"/>
        <Node name="Top">
          <Repeat values="Home A B C">
            <Plane name="${value}" with="NotingPlane" active="false"><Label text="${value}"/></Plane>
          </Repeat>
        </Node>
      </PlaneManager>)");
    planes = root->Get<PlaneManager>();
    planes->Init(root->Child("Bottom"), root->Child("Top"));
    planes->ShowBottomPlane(Plane("Home"));
    hooks.clear();
  }

  Ref<BasePlane> Plane(std::string_view name) { return root->FindDeep(name)->Get<BasePlane>(); }

  std::vector<std::string> Settle() {
    Wait(0.3);
    return std::exchange(hooks, {});
  }

  Ref<Node> root;
  Ref<PlaneManager> planes;
};

TEST_F(PlanesTest, HooksFollowCoveringAndGoingBack) {
  planes->movePosition = 2;
  planes->AddTopPlane(Plane("A"));
  EXPECT_THAT(Settle(), ElementsAre("A add", "A added"));
  EXPECT_EQ(root->Child("Bottom")->Position().x, -360);

  planes->AddTopPlane(Plane("B"));
  planes->AddTopPlane(Plane("B"));
  EXPECT_THAT(Settle(), ElementsAre("A remove", "B add", "A removed", "B added"));
  EXPECT_FALSE(Plane("A")->IsActive());

  PressKey(Key::Back);
  EXPECT_THAT(Settle(), ElementsAre("B remove", "B removed"));
  EXPECT_EQ(Plane("A")->node->CanvasRect(), root->CanvasRect());

  PressKey(Key::Back);
  Settle();
  EXPECT_THAT(VisibleTexts(), ElementsAre("Home"));
  planes->ShowBottomPlane(Plane("C"));
  EXPECT_THAT(hooks, ElementsAre("Home remove", "Home removed", "C add", "C added"));
}

TEST_F(PlanesTest, CoveredPlaneComesToTheTopAndOnlyTheTopOneCloses) {
  for (const char* name : {"A", "B", "C", "A"}) {
    planes->AddTopPlane(Plane(name));
    Settle();
  }
  Plane("C")->Close();
  Plane("Home")->Close();
  EXPECT_EQ(planes->TopPlaneCount(), 3);

  Plane("A")->Close();
  Plane("A")->Close();
  Settle();
  EXPECT_THAT(VisibleTexts(), ElementsAre("C"));
}

TEST_F(PlanesTest, ChangesInMidSlideEndInPlace) {
  planes->AddTopPlane(Plane("A"));
  planes->AddTopPlane(Plane("B"));
  Wait(0.1);
  planes->RemoveTopPlane();
  planes->RemoveTopPlane();
  planes->AddTopPlane(Plane("B"));
  Settle();
  EXPECT_THAT(VisibleTexts(), ElementsAre("B"));
  EXPECT_FALSE(Plane("A")->IsActive());
  EXPECT_EQ(Plane("B")->node->CanvasRect(), root->CanvasRect());
}

TEST_F(PlanesTest, SidePlaneLiesAtItsEdgeAndClosesOnceFromItsCatcher) {
  using enum SidePlaneDirection;
  const std::pair<SidePlaneDirection, Rect> cases[] = {{LEFT, {{0, 0}, {300, 1280}}},
                                                       {RIGHT, {{420, 0}, {720, 1280}}},
                                                       {TOP, {{0, 980}, {720, 1280}}},
                                                       {BOTTOM, {{-0.5f, 0}, {720.5f, 300}}}};
  for (const auto& [direction, rect] : cases) {
    planes->AddSidePlane(Plane("A"), root, direction, 300);
    planes->AddSidePlane(Plane("B"), root, direction, 300);
    EXPECT_THAT(Settle(), ElementsAre("A add", "A added"));
    EXPECT_EQ(Plane("A")->node->CanvasRect(), rect);

    TapAt({360, 640});
    Plane("A")->Close();
    planes->RemoveSidePlane();
    EXPECT_THAT(Settle(), ElementsAre("A remove", "A removed"));
    EXPECT_FALSE(root->Find("Mask"));
  }
}

TEST_F(PlanesTest, BackKeyAtTheBottomDependsOnTheScene) {
  EnterScene("Game");
  Build();
  PressKey(Key::Back);
  Wait(0.5);
  EXPECT_THAT(VisibleTexts(), ElementsAre("Home"));

  EnterScene("Main");
  Build();
  PlaneManager::closeClubScreen = [open = true]() mutable { return std::exchange(open, false); };
  PressKey(Key::Back);
  Wait(0.5);
  EXPECT_THAT(VisibleTexts(), ElementsAre("Home"));

  PressKey(Key::Back);
  Until("确定退出游戏吗?");
  Shot("shell/dialog_confirm");
  Tap("取消");
  EXPECT_FALSE(Engine::Get().IsQuitting());
  PressKey(Key::Back);
  Tap("确定");
  EXPECT_TRUE(Engine::Get().IsQuitting());
  EXPECT_THAT(hooks, IsEmpty());
  PlaneManager::closeClubScreen = {};
}

}  // namespace
}  // namespace quorvel
