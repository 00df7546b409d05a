#pragma once

#include "clubs/row_list.h"
#include "core/shell/planes/base_plane.h"
#include "uikit/list/pager.h"

namespace quorvel {

class Label;
class SwipeDetector;
class Toggle;

// One club's screen, with its announcements, rooms and game records.
class ClubPanel : public BasePlane {
 public:
  // Makes it the current club and shows its rooms. `role` is a ClubRole.
  void Open(std::string id, std::string_view name, int role);
  void EnterRoom(const std::string& roomId);
  // Has the hall reopen this club when the user comes back from the table being entered.
  void ExpectReturn();

  // Swipes: to the tab on that side.
  void left();
  void right();

  // Pulls: these ask for the announcements, the rooms and the next page of records.
  void SetGongGaoReflash();
  void SetMatchReflash();
  void SetRecordReflash() { recordPages.AskNext(); }
  void GetGongGaoCallBack(const Reply& reply);
  void GetMatchCallBack(const Reply& reply);
  void GetClubRecordCallBack(const Reply& reply);

  void ShowRevenue(const Reply& reply);
  void ShowRevenueDetail(const Reply& reply);

  std::string clubId;

 private:
  enum Tab { kAnnouncements = 1, kRooms, kRecords };

  void OnCreate() override;
  void OnFrame() override;
  void OnHidden() override { CloseWallet(); }
  void BindTabs();
  void BindButtons();
  void BindTab(const Ref<Toggle>& toggle, Tab tab);
  void ShowTab(Tab tab);
  void MoveLineTo(const Ref<Toggle>& toggle);
  void CloseWallet();

  Ref<Label> clubName;
  Ref<Node> createGongGaoBtn;
  Ref<Node> createMatchBtn;
  Ref<Toggle> GongGaoTog;
  Ref<Toggle> MatchTog;
  Ref<Toggle> RecordTog;
  Ref<Node> line;
  Ref<SwipeDetector> swipes;
  Tab toggleIndex = kAnnouncements;

  RowList announcementContent;
  RowList MatchContent;
  RowList RecordContent;
  Pager recordPages;

  Ref<Node> walletView;
  Ref<Node> walletDetailView;
};

}  // namespace quorvel
