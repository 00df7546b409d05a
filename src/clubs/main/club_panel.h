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
  // The hall reopens this club when the user comes back from the table.
  void EnterRoom(const std::string& roomId);

  void SetGongGaoReflash();
  void SetMatchReflash();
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
  Ref<Toggle> TabToggle(int tab) const;
  void OnTabChanged(Tab tab, bool on);
  void MoveLineTo(Tab tab);
  void Swipe(int step);
  void CloseWallet();

  Ref<Label> clubName;
  Ref<Node> createGongGaoBtn;
  Ref<Node> createMatchBtn;
  Ref<Node> line;
  Ref<SwipeDetector> swipes;
  Tab toggleIndex = kAnnouncements;

  RowList announcements;
  RowList rooms;
  RowList records;
  Pager recordPages;

  Ref<Node> walletView;
  Ref<Node> walletDetailView;
};

}  // namespace quorvel
