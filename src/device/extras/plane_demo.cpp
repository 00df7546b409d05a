/*
 * Wires a small demo of the plane navigator: it adds the plane components to child nodes, gives
 * the manager its bottom and top containers, and binds buttons to the navigation calls. OnCreate
 * fills the fields, and OnStart then hides all five planes and shows the first bottom one.
 */
#include "device/extras/plane_demo.h"

#include "device/status/show_bar.h"
#include "engine/base/log.h"

namespace quorvel {
namespace {

constexpr float kSidePlaneWidth = 200;

}  // namespace

QUORVEL_COMPONENT(Test);

// Writes lines such as "TestTopPlane1 OnAddStart", so the log shows the order in which the hooks
// of different planes run.
void TestPlane::Report(std::string_view hook) const { LogInfo("{} {}", node->Name(), hook); }

void Test::OnCreate() {
  singleton = this;
  ShowBar::SetStatusBarState(ShowBar::States::TranslucentOverContent);
  bottomPlane1 = Child("TestBottomPlane1")->Add<TestBottomPlane1>();
  bottomPlane2 = Child("TestBottomPlane2")->Add<TestBottomPlane2>();
  topPlane1 = Child("TestTopPlane1")->Add<TestTopPlane1>();
  topPlane2 = Child("TestTopPlane2")->Add<TestTopPlane2>();
  sidePlane = Child("TestSidePlane")->Add<TestSidePlane>();
  planeManager = node->GetOrAdd<PlaneManager>();
  planeManager->Init(Child("ContainerBottom"), Child("ContainerTop"));
  BindButtons();
}

void Test::BindButtons() {
  // The handlers capture `this` and read the plane fields at the tap, not while binding.
  OnTap("BtnToggle1", [this] { planeManager->ShowBottomPlane(bottomPlane1); });
  OnTap("BtnToggle2", [this] { planeManager->ShowBottomPlane(bottomPlane2); });
  OnTap("TestBottomPlane1/BtnOpen", [this] { planeManager->AddTopPlane(topPlane1); });
  OnTap("TestBottomPlane2/BtnOpen", [this] { planeManager->AddTopPlane(topPlane2); });
  // The second top plane can be opened from here and from the second bottom plane; both buttons
  // use the same instance.
  OnTap("TestTopPlane1/BtnOpen", [this] { planeManager->AddTopPlane(topPlane2); });
  OnTap("TestTopPlane2/BtnOpen", [this] {
    // The side plane is tied to the second top plane's node, not to a container.
    planeManager->AddSidePlane(sidePlane, topPlane2->node, SidePlaneDirection::LEFT,
                               kSidePlaneWidth);
  });
  OnTap("TestTopPlane1/TitleBar/BtnBack", [this] { topPlane1->Close(); });
  OnTap("TestTopPlane2/TitleBar/BtnBack", [this] { topPlane2->Close(); });
}

void Test::OnStart() {
  // Hiding must come first, or it would also hide the plane that ShowBottomPlane has just shown.
  for (const auto& plane : {bottomPlane1, bottomPlane2, topPlane1, topPlane2, sidePlane}) {
    plane->SetActive(false);
  }
  planeManager->ShowBottomPlane(bottomPlane1);
}

}  // namespace quorvel
