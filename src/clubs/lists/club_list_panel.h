#pragma once

#include <deque>

#include "clubs/row_list.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

// The club tab: the joined clubs, and the ways to found, find and see one's own.
class ClubListPanel : public BasePlane {
 public:
  // Asks for the owned clubs, whose reply asks for the joined ones.
  void GetClubList() { GetMyClub(ListType::Owned); }
  void GetMyClubCallBack(const Reply& reply);

  std::vector<Reply> myList;  // the owned clubs

 private:
  enum class ListType { Owned, Joined };

  void OnCreate() override;
  void GetMyClub(ListType type);
  void FreshList(const std::vector<Reply>& myJoinList) { joinedClubs.Show(myJoinList); }
  void ShowOwnedClubs();

  RowList joinedClubs;
  // A reply does not say which list it holds, but replies come in the order of their requests.
  std::deque<ListType> awaited;
};

}  // namespace quorvel
