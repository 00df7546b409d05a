#pragma once

#include <deque>
#include <map>
#include <set>

#include "stress/stress.h"
#include "support/practice_test.h"

namespace quorvel {

class Control;

// A user who taps, drags, types and goes back at random, and prefers what they have not tried yet.
class MonkeyTest : public PracticeTest, public testing::WithParamInterface<int> {
 protected:
  MonkeyTest();

  void Act();
  // Dismisses whatever is open, as a user would; false when something keeps blocking the screen.
  bool FindWayOut();
  // The last actions, for the report of a failure.
  std::string Trail() const;

  Dice dice{GetParam()};
  std::set<std::string> scenesVisited;

 private:
  std::vector<Ref<Control>> ReachableControls() const;
  void WorkAControl();
  void DragFrom(Vec2 from);
  Vec2 AnyPoint() { return {dice.Between(0, kCanvasSize.x), dice.Between(0, kCanvasSize.y)}; }
  void KeepMovingOn();
  bool IsFree() const;
  void Note(std::string action);

  std::map<std::string, int> timesWorked;
  std::deque<std::string> trail;
  std::string scene;
  int actionsInScene = 0;
};

}  // namespace quorvel
