#pragma once

#include <optional>

#include "core/shell/planes/base_plane.h"
#include "hall/games/entertainment_rooms.h"
#include "uikit/list/pager.h"

namespace quorvel {

class ChatScroller;

// What the filter popup has chosen, as it goes to the server.
struct GameFilter {
  std::string smallBlind;  // "0" for any
  // The others are positions among the popup's choices.
  std::string seats;
  int insurance = 0;
  int ante = 0;
  int straddle = 0;
};

// The first tab: the open games, page by page, under the entertainment rooms.
class HallBottomPanel : public BasePlane {
 public:
  // Lists the matching games from page 1, until the tab is shown anew.
  void Filter(GameFilter wanted);

  // The answers to a request for a page, filtered or not.
  void SetHallData(const Reply& reply);
  void ShowRefusal(const Reply& reply);
  void ApplyEntertainmentTables(const Reply& reply);

 private:
  void OnCreate() override;
  void OnAddStart() override;
  bool GetGameInfo(int page) const;
  void ShowEntertainmentOnly();

  Ref<ChatScroller> chatScroller;
  Pager pager;
  std::optional<GameFilter> filter;
  EntertainmentRooms entertainment;
};

}  // namespace quorvel
