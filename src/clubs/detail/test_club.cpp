#include "clubs/detail/test_club.h"

#include "clubs/club_manager.h"
#include "clubs/detail/club_info_top_panel.h"
#include "engine/scene/input.h"

namespace quorvel {

void TestClub::OnFrame() {
  if (!Input::KeyWentDown(Key{'q'})) return;
  ClubManager::clubManager->clubInfoTopPanel->GetClubInfoCallBack(Reply::Parse(R"({
      "url": "club_icon_01", "clubId": "100000", "clubName": "示例俱乐部", "memberCount": "12/50",
      "tag": "休闲局|朋友局", "clubJianJie": "这是一段示例简介。", "clubkefu": "@sample",
      "isRefuseMessage": "0", "isSelf": "0", "isMine": "1"})"));
}

}  // namespace quorvel
