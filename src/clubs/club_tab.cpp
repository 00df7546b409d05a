// The hall root's clubs tab, and how the club root goes back to it.
#include <utility>

#include "clubs/club_manager.h"
#include "clubs/lists/club_list_panel.h"
#include "clubs/lists/my_club_panel.h"
#include "clubs/main/club_panel.h"
#include "core/shell/input/touch_move.h"
#include "core/shell/static_data.h"
#include "engine/ui/toggle.h"
#include "hall/hall_manager.h"

namespace quorvel {

void ClubManager::ShowClubsTab() {
  TouchMove::ClearActions();
  const Ref<ClubManager> clubs = ClubManager::clubManager;
  clubs->myClubPanel->SetActive(false);
  clubs->ReturnToClubTab(clubs->clubListPanel);
}

void ClubManager::ReopenClub(HallManager& hall) {
  hall.bottomToggleGroup->Child<Toggle>("Clubs")->SetOn(true);
  ClubManager::clubManager->clubPanel->Open(std::exchange(StaticData::clubId, ""),
                                            StaticData::clubName, StaticData::isHost);
}

void ClubManager::ReturnToClubTab(const Ref<BasePlane>& list) {
  list->SetActive(true);
  clubPanel->SetActive(false);
  clubListPanel->node->Parent()->BringToFront();
  clubListPanel->GetClubList();
}

bool ClubManager::CloseClubScreen() {
  if (!clubManager || !clubManager->clubPanel->IsActiveAndEnabled()) return false;
  clubManager->clubPanel->SetActive(false);
  return true;
}

}  // namespace quorvel
