#pragma once

#include "core/shell/planes/plane_manager.h"

// A developer's demo of the navigator. Build the template "device/plane_demo" to try it.
namespace quorvel {

// A plane that logs its navigation hooks.
class TestPlane : public BasePlane {
 public:
  void OnAddStart() override { Report("OnAddStart"); }
  void OnAddComplete() override { Report("OnAddComplete"); }
  void OnRemoveStart() override { Report("OnRemoveStart"); }
  void OnRemoveComplete() override { Report("OnRemoveComplete"); }

 private:
  void Report(std::string_view hook) const;
};

class TestBottomPlane1 : public TestPlane {};
class TestBottomPlane2 : public TestPlane {};
class TestTopPlane1 : public TestPlane {};
class TestTopPlane2 : public TestPlane {};
class TestSidePlane : public TestPlane {};

// The demo's root, which wires its five planes together.
class Test : public Component {
 public:
  static inline Ref<Test> singleton;

 private:
  void OnCreate() override;
  void OnStart() override;
  void BindButtons();

  Ref<PlaneManager> planeManager;
  Ref<TestPlane> bottomPlane1;
  Ref<TestPlane> bottomPlane2;
  Ref<TestPlane> topPlane1;
  Ref<TestPlane> topPlane2;
  Ref<TestPlane> sidePlane;
};

}  // namespace quorvel
