#include "support/table_test.h"

#include "core/net/net_mngr.h"
#include "core/shell/static_data.h"
#include "engine/ui/image.h"
#include "table/game_ui_manager.h"
#include "table/model/game_manager.h"
#include "uikit/widgets/card_row.h"

namespace quorvel {

void TableTest::EnterRoom(practice::RoomRules rules, const std::map<int, practice::Chips>& bots,
                          practice::RoomState state) {
  if (StaticData::selectScene != kMainScene) SignIn();
  practice::User& owner = World().users.Get(StaticData::ID);
  roomId =
      World().rooms.Open({.name = "周五夜局", .owner = &owner, .rules = rules, .state = state}).id;
  Dealer().SetBots(bots);
  EnterRoom(std::string(roomId));
}

void TableTest::EnterRoom(std::string_view id) {
  if (StaticData::selectScene != kMainScene) SignIn();
  roomId = id;
  NetMngr::Send("g/VMDesktopPlayerEnterRequest", {roomId});
  UntilPush("g/vmSendtoal", 5);
}

void TableTest::SitDown(int seat, int chips) {
  NetMngr::Send("g/VMDesktopPlayerSitdownRequest", {seat, chips});
  Until([seat] { return GameManager::GetSingleton()->IsOwnSeat(seat); });
}

void TableTest::UntilOwnTurn(double seconds) {
  Until([] { return GameUIManager::GetSingleton()->Child("mycontrol/myturn")->IsActive(); },
        seconds);
}

std::string TableTest::UntilPush(std::string_view route, double seconds) {
  std::optional<std::string> seen;
  const auto earlier = onDelivery;
  onDelivery = [&](const std::string& sent, std::string& json) {
    if (earlier) earlier(sent, json);
    if (sent == route && !seen) seen = json;
  };
  try {
    Until([&] { return seen.has_value(); }, seconds);
  } catch (const DriverError&) {
    onDelivery = earlier;
    throw DriverError(fmt::format("the server did not send {}", route));
  }
  onDelivery = earlier;
  Receive("Nothing");
  return *seen;
}

practice::Table& TableTest::Dealer() { return World().Get<practice::Tables>().Of(roomId); }

std::string SeatPart(int seat, std::string_view part) {
  return fmt::format(
      "/{}/{}/{}", GameUIManager::GetSingleton()->roomNumSitActivePlayerTrans->Name(), seat, part);
}

std::vector<std::string> CardsAt(std::string_view path) {
  const Ref<GameUIManager> screen = GameUIManager::GetSingleton();
  const Ref<Node> place = path.starts_with('/') ? screen->Child(fmt::format("playerHead{}", path))
                                                : screen->Child(path);
  std::vector<std::string> codes;
  for (const Ref<Image>& image : place->GetAllInChildren<Image>()) {
    if (!image->IsActive() || !image->GetSprite()) continue;
    const std::string& name = image->GetSprite().Name();
    if (image->GetSprite() == CardBack()) codes.emplace_back(kHiddenCard);
    if (name.starts_with(StaticData::cardPath))
      codes.push_back(name.substr(StaticData::cardPath.size()));
  }
  return codes;
}

}  // namespace quorvel
