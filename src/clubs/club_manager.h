#pragma once

#include "engine/scene/component.h"

namespace quorvel {

class AddClubManagerTipPopup;
class AddClubTipTopPanel;
class BasePlane;
class ClubCreateTopPanel;
class ClubEditTopPanel;
class ClubInfoTopPanel;
class ClubListPanel;
class ClubMember2TopPanel;
class ClubMemberInfoTopPanel;
class ClubMemberTopPanel;
class ClubPanel;
class ClubUpdateTopPanel;
class CreateGongGaoTopPanel;
class DissClubPopup;
class HallManager;
class erweimaSharePopup;
class erweimaTopPanel;
class HotClubTopPanel;
class MyClubPanel;
class PlaneManager;
class PopupCommon;
class ScreenMemberPopup;
class SendMeberDiamondTopPanel;
class SetClubManagerTopPanel;
class WelcomeMemberTopPanel;

// The root of the club screens. It shares the hall root's node, containers and navigator.
class ClubManager : public Component {
 public:
  // Empty outside the scene "Main".
  static Ref<ClubManager> GetSingleton() { return clubManager; }

  // The club that was opened last; empty before the first.
  static std::string CurrentClubId();
  // Sends a request whose only argument is the current club.
  static void SendForClub(std::string_view route);
  // Pushes a screen on the navigator.
  static void Open(Ref<BasePlane> screen);
  // These use the clubs' own dialog.
  static void Show(std::string_view message);
  static void Confirm(std::string_view question, Ref<Object> owner, std::function<void()> onOk,
                      std::function<void()> onCancel = {});

  // For the back key and the other tabs: true when a club's screen was open.
  static bool CloseClubScreen();
  // The hall's clubs tab, and the club that the table left in StaticData, opened again.
  static void ShowClubsTab();
  static void ReopenClub(HallManager& hall);

  // Closes the club's screen, shows `list` and asks for the club lists again.
  void ReturnToClubTab(const Ref<BasePlane>& list);
  // The detail and the member screens, wherever they lie in the navigator's stack.
  void CloseDetailScreens();

  static inline Ref<ClubManager> clubManager;

  Ref<Node> containerBottom;
  Ref<Node> containerTop;
  Ref<Node> containerPopup;
  Ref<PlaneManager> planeManager;
  Ref<PopupCommon> commonPopup;

  // The club tab. These three are shown and hidden directly, not by the navigator.
  Ref<ClubListPanel> clubListPanel;
  Ref<MyClubPanel> myClubPanel;
  Ref<ClubPanel> clubPanel;

  Ref<HotClubTopPanel> hotClubTopPanel;
  Ref<ClubInfoTopPanel> clubInfoTopPanel;
  Ref<DissClubPopup> dissClubPopup;
  Ref<erweimaTopPanel> erweimaPanel;
  Ref<erweimaSharePopup> erweimaPopup;
  Ref<SendMeberDiamondTopPanel> sendMeberDiamondTopPanel;

  // Members and managers.
  Ref<ClubMemberTopPanel> clubMemberTopPanel;
  Ref<ClubMember2TopPanel> clubMember2TopPanel;
  Ref<ClubMemberInfoTopPanel> clubMemberInfoTopPanel;
  Ref<SetClubManagerTopPanel> setClubManagerTopPanel;
  Ref<ScreenMemberPopup> screenMemberPopup;
  Ref<AddClubManagerTipPopup> addClubManagerTipPopup;

  // Forms and editors.
  Ref<ClubCreateTopPanel> clubCreateTopPanel;
  Ref<ClubEditTopPanel> clubEditTopPanel;
  Ref<AddClubTipTopPanel> addClubTipTopPanel;
  Ref<CreateGongGaoTopPanel> createGongGaoTopPanel;
  Ref<WelcomeMemberTopPanel> welcomeMemberTopPanel;
  Ref<ClubUpdateTopPanel> clubUpdateTopPanel;

 private:
  void OnCreate() override;
  void FindScreens();
  void FindFormScreens();
};

}  // namespace quorvel
