/*
 * Loads the user's clubs in two steps through one request name. GetClubList asks for the owned
 * clubs; their reply fills myList and the counter, then asks for the joined clubs, whose reply
 * fills the rows. The queue of awaited types tells the two replies apart, so it must hold one
 * entry for each request still unanswered.
 */
#include "clubs/lists/club_list_panel.h"

#include "clubs/club_manager.h"
#include "clubs/forms/club_create_top_panel.h"
#include "clubs/lists/hot_club_top_panel.h"
#include "clubs/lists/my_club_panel.h"
#include "core/net/net_mngr.h"
#include "engine/ui/label.h"

namespace quorvel {

QUORVEL_COMPONENT(ClubListPanel);

void ClubListPanel::OnCreate() {
  joinedClubs.Bind(Child("MyJoinClub"), "clubs/lists/club_item");
  OnTap("CreateBtn", [] { ClubManager::Open(ClubManager::clubManager->clubCreateTopPanel); });
  OnTap("JoinBtn", [] { ClubManager::Open(ClubManager::clubManager->hotClubTopPanel); });
  OnTap("MyClub", &ClubListPanel::ShowOwnedClubs);
  // Requests lost with the connection get no reply. Their entries would otherwise be matched to
  // the replies of later requests.
  NetMngr::onNetDown.Connect(this, [this] { awaited.clear(); });
}

void ClubListPanel::GetMyClub(ListType type) {
  // The type is queued only if the request went out, since an entry without a reply would shift
  // the pairing of all later ones.
  if (NetMngr::TrySend("c/getMyClub", {type == ListType::Owned ? "0" : "1"}))
    awaited.push_back(type);
}

void ClubListPanel::GetMyClubCallBack(const Reply& reply) {
  // A reply that nothing waits for is dropped, because its list type can't be known.
  if (awaited.empty()) return;
  const ListType type = awaited.front();
  awaited.pop_front();
  if (type == ListType::Joined) return FreshList(reply.ListOrEmpty("ClubList"));

  myList = reply.ListOrEmpty("ClubList");
  Child<Label>("MyClub/Text")->SetText(std::to_string(myList.size()));
  GetMyClub(ListType::Joined);
  // MyClubPanel draws from myList, so an open one must be redrawn after the list changes.
  const Ref<MyClubPanel> owned = ClubManager::clubManager->myClubPanel;
  if (owned->IsActive()) owned->FreshList();
}

void ClubListPanel::ShowOwnedClubs() {
  const Ref<MyClubPanel> owned = ClubManager::clubManager->myClubPanel;
  owned->SetActive(true);
  owned->FreshList();
}

}  // namespace quorvel
