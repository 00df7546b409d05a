#include "core/shell/planes/plane_manager.h"

#include <algorithm>
#include <utility>

#include "core/shell/popups/popup_common.h"
#include "engine/anim/tween.h"
#include "engine/engine.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "engine/ui/builder.h"
#include "engine/ui/button.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};

// A failing hook must not leave the navigator halfway through a change.
void Tell(const Ref<BasePlane>& plane, void (BasePlane::*hook)()) {
  if (plane) Guarded(plane->node->Name(), [&] { (*plane.*hook)(); });
}

void Arrive(const Ref<BasePlane>& plane) {
  if (plane) UiTextCompat::FixRoot(plane->node);
  Tell(plane, &BasePlane::OnAddComplete);
}

// Gives the node its parent's size for good, so that it can be moved.
void Pin(const Ref<Node>& node) { Place(node).Centered({}, node->Parent()->Size()); }

Vec2 Inward(SidePlaneDirection direction) {
  constexpr Vec2 kInward[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
  return kInward[static_cast<int>(direction)];
}

void PlaceOutsideEdge(const Ref<Node>& node, SidePlaneDirection direction, float thickness) {
  const Vec2 inward = Inward(direction);
  Vec2 size = node->Parent()->Size();
  size[inward.x != 0 ? kX : kY] = thickness;
  if (direction == SidePlaneDirection::BOTTOM) size.x += 1;
  Place(node).At(kMiddle - inward / 2, {}, size);
  node->SetPivot(kMiddle + inward / 2);
}

}  // namespace

QUORVEL_COMPONENT(PlaneManager);

void PlaneManager::Init(Ref<Node> bottomParent, Ref<Node> topParent) {
  bottomPlanesParent = std::move(bottomParent);
  topPlanesParent = std::move(topParent);
}

void PlaneManager::ShowBottomPlane(Ref<BasePlane> plane) {
  if (!plane) return;
  if (const Ref<BasePlane> old = bottomPlane) {
    Tell(old, &BasePlane::OnRemoveStart);
    old->SetActive(false);
    Tell(old, &BasePlane::OnRemoveComplete);
  }
  plane->navigator = this;
  plane->SetActive(true);
  Tell(plane, &BasePlane::OnAddStart);
  Adopt(plane, bottomPlanesParent);
  plane->node->Stretch();
  bottomPlane = plane;
  Arrive(plane);
}

void PlaneManager::AddTopPlane(Ref<BasePlane> plane) {
  if (!plane || (plane->node->IsActiveSelf() && IsInStack(plane))) return;
  RemovePlaneFromStack(plane);
  const Ref<BasePlane> covered = TopPlane();
  planeStack.push_back(plane);

  Adopt(plane, topPlanesParent);
  Pin(plane->node);
  const float width = plane->node->Width();
  plane->node->SetX(width);
  if (covered) {
    SlideAway(covered, -width / movePosition);
  } else {
    Slide(bottomPlanesParent, {-width / movePosition, bottomPlanesParent->Position().y},
          topPlaneMoveTime);
  }
  Slide(plane->node, {}, topPlaneMoveTime, [plane] {
    plane->node->Stretch();
    Arrive(plane);
  });
  plane->SetActive(true);
  Tell(plane, &BasePlane::OnAddStart);
}

void PlaneManager::RemoveTopPlane() {
  if (planeStack.empty()) return GoBackFromBottom();
  const Ref<BasePlane> popped = TopPlane();
  RemovePlaneFromStack(popped);
  if (TopPlane()) {
    Uncover(TopPlane());
  } else {
    Slide(bottomPlanesParent, {0, bottomPlanesParent->Position().y}, topPlaneMoveTime);
  }
  if (!popped) return;
  popped->SetActive(true);
  SlideAway(popped, topPlanesParent->Width());
}

bool PlaneManager::IsInStack(const Ref<BasePlane>& plane) const {
  return std::ranges::count(planeStack, plane) > 0;
}

void PlaneManager::RemovePlaneFromStack(const Ref<BasePlane>& plane) {
  std::erase_if(planeStack, [plane](const Ref<BasePlane>& each) { return !each || each == plane; });
}

void PlaneManager::AddSidePlane(Ref<BasePlane> plane, const Ref<Node>& parent,
                                SidePlaneDirection direction, float size) {
  if (!plane || sidePlane) return;
  Adopt(plane, parent);
  sidePlane = plane;
  sidePlaneIsLeaving = false;
  PlaceCatcher(plane->node);
  PlaceOutsideEdge(plane->node, direction, size);
  Slide(plane->node, Inward(direction) * size, sidePlaneMoveTime, [plane] { Arrive(plane); });
  plane->SetActive(true);
  Tell(plane, &BasePlane::OnAddStart);
}

void PlaneManager::RemoveSidePlane() {
  if (!SidePlane()) return;
  sidePlaneIsLeaving = true;
  Slide(sidePlane->node, {}, sidePlaneMoveTime, [this] {
    Tell(sidePlane, &BasePlane::OnRemoveComplete);
    if (sidePlaneBg) sidePlaneBg->Destroy();
    std::exchange(sidePlane, nullptr)->SetActive(false);
  });
  Tell(sidePlane, &BasePlane::OnRemoveStart);
}

void PlaneManager::OnFrame() {
  if (Input::KeyWentDown(Key::Back)) RemoveTopPlane();
}

void PlaneManager::Adopt(const Ref<BasePlane>& plane, const Ref<Node>& parent) {
  plane->navigator = this;
  plane->node->SetParent(parent);
  plane->node->SetScale(1);
}

void PlaneManager::Slide(const Ref<Node>& moved, Vec2 to, float seconds,
                         std::function<void()> then) {
  tween::StopAll(moved);
  tween::Move(moved, to, seconds).OnComplete(this, std::move(then));
}

void PlaneManager::SlideAway(const Ref<BasePlane>& plane, float x) {
  Pin(plane->node);
  Slide(plane->node, {x, 0}, topPlaneMoveTime, [plane] {
    plane->SetActive(false);
    Tell(plane, &BasePlane::OnRemoveComplete);
  });
  Tell(plane, &BasePlane::OnRemoveStart);
}

void PlaneManager::Uncover(const Ref<BasePlane>& plane) {
  Pin(plane->node);
  plane->node->SetX(-plane->node->Width() / movePosition);
  Slide(plane->node, {}, topPlaneMoveTime, [plane] { plane->node->Stretch(); });
  plane->SetActive(true);
}

void PlaneManager::GoBackFromBottom() {
  const std::string& scene = Stage::Get().SceneName();
  if (scene == "Game" || (scene == "Main" && closeClubScreen && closeClubScreen())) return;
  PopupCommon::Confirm("确定退出游戏吗?", [] { Engine::Get().Quit(); });
}

void PlaneManager::PlaceCatcher(const Ref<Node>& plane) {
  const Ref<Button> catcher = Build(plane->Parent(), "Mask").AsButton(kClear);
  catcher->SetShowsFeedback(false);
  catcher->onClick.Connect(this, &PlaneManager::RemoveSidePlane);
  sidePlaneBg = catcher->node;
  sidePlaneBg->SetSiblingIndex(plane->SiblingIndex());
}

}  // namespace quorvel
