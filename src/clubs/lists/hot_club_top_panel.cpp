/*
 * Shows the recommended clubs on opening and replaces them with search results when the user
 * finishes editing the search field. Both replies end in GetHotClubCallBack, so whichever arrives
 * last decides what the list shows.
 */
#include "clubs/lists/hot_club_top_panel.h"

#include "clubs/club_manager.h"
#include "clubs/lists/club_list_panel.h"
#include "core/net/net_mngr.h"
#include "engine/base/log.h"
#include "engine/ui/input_field.h"

namespace quorvel {

QUORVEL_COMPONENT(HotClubTopPanel);

void HotClubTopPanel::OnCreate() {
  clubs.Bind(node, "clubs/lists/hot_club_item");
  search = Child<InputField>("Search");
  search->onEndEdit.Connect(this, &HotClubTopPanel::OnEndEdit);
  search->onChanged.Connect(
      this, [this](const std::string& text) { Child("Clear")->SetActive(!text.empty()); });
  OnTap("Clear", [this] { search->SetText(""); });
  OnTap("TitleBar/Back", &HotClubTopPanel::Close);
}

void HotClubTopPanel::OnAddStart() {
  clubs.Clear();
  NetMngr::Send("c/getHotClub");
}

void HotClubTopPanel::OnRemoveComplete() {
  search->SetText("");
  // The user may have joined a club here, so the club tab behind reloads its lists.
  ClubManager::clubManager->clubListPanel->GetClubList();
}

void HotClubTopPanel::OnEndEdit(const std::string& text) { NetMngr::Send("c/getClub", {text}); }

void HotClubTopPanel::GetHotClubCallBack(const Reply& reply) {
  const std::vector<Reply> found = reply.ListOrEmpty("HotClubList");
  // An empty result is only logged; Show still runs, so the former rows don't stay.
  if (found.empty()) LogDebug("没俱乐部");
  clubs.Show(found);
}

}  // namespace quorvel
