#pragma once

#include "engine/scene/component.h"

namespace quorvel {

class ClubListPanel;
class ClubPanel;
class MyClubPanel;
class PlaneManager;
class ScreenMatch;

// The root of the club screens. It shares the hall root's node, containers and navigator.
class ClubManager : public Component {
 public:
  // Empty outside the scene "Main".
  static Ref<ClubManager> GetSingleton() { return clubManager; }

  static inline Ref<ClubManager> clubManager;

  Ref<Node> containerBottom;
  Ref<Node> containerTop;
  Ref<Node> containerPopup;
  Ref<PlaneManager> planeManager;

  Ref<ScreenMatch> screenMatch;  // the game list's filter

  Ref<ClubListPanel> clubListPanel;
  Ref<MyClubPanel> myClubPanel;
  Ref<ClubPanel> clubPanel;

 private:
  void OnCreate() override;
};

}  // namespace quorvel
