#pragma once

#include <array>

#include "hall/games/game_info_record.h"

namespace quorvel {

// The practice rooms that head the game list. Their rows are built in, and the server tells their
// occupancy and captions separately.
class EntertainmentRooms {
 public:
  static constexpr int EntertainmentTableCount = 3;

  // One of the server's own rooms behind them, which the list does not show.
  static bool IsEntertainmentBackingRoom(const GameInfoRecord& game);

  // The built-in texts; the index is held to the rooms.
  static std::string_view GetEntertainmentTableName(int tableIndex);
  static std::string_view GetEntertainmentTableTip(int tableIndex);

  void AppendEntertainmentRows(ListRows& rows) const;
  // Takes the server's summaries, and brings the rooms' rows among `rows` up to date.
  void MergeEntertainmentOccupancy(const std::vector<Reply>& tables, ListRows& rows);

 private:
  static constexpr int kUsualSeats = 9;

  struct Occupancy {
    int occupied = 0;
    int max = kUsualSeats;
  };

  ListRow BuildEntertainmentRow(int tableIndex) const;
  // The seats taken and the seats of a room, joined by "|", as the row expects them.
  std::string GetEntertainmentPersion(int tableIndex) const;
  void Describe(ListRow& row, int tableIndex, const Reply& summary) const;

  std::array<Occupancy, EntertainmentTableCount> occupancy;
};

}  // namespace quorvel
