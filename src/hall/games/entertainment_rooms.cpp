#include "hall/games/entertainment_rooms.h"

#include <fmt/core.h>

#include <algorithm>

#include "hall/games/upload_base.h"
#include "uikit/list/entertainment_id.h"

namespace quorvel {
namespace {

struct BuiltInRoom {
  const char* name;
  const char* tip;
  const char* chouma;
  const char* dealerName;
  const char* avatarFile;
};

constexpr BuiltInRoom kRooms[EntertainmentRooms::EntertainmentTableCount] = {
    {"新手练习桌", "盲注 1/2 · 入房1500纯娱乐金币", "1|2|0", "小葵", "ai_dealer_avatar.png"},
    {"进阶练习桌", "盲注 2/4 · 入房1500纯娱乐金币", "2|4|0", "阿澈", "ai_dealer_avatar_2.png"},
    {"实战练习桌", "盲注 5/10 · 入房1500纯娱乐金币", "5|10|0", "墨兰", "ai_dealer_avatar_3.png"},
};

bool IsRoomIndex(int index) { return index >= 0 && index < std::ssize(kRooms); }

const BuiltInRoom& RoomAt(int index) {
  return kRooms[std::clamp<int>(index, 0, std::ssize(kRooms) - 1)];
}

// Null when there is none.
Reply FindEntertainmentSummary(const std::vector<Reply>& tables, int tableIndex) {
  const auto found = std::ranges::find_if(
      tables, [&](const Reply& table) { return table.Int("tableIndex") == tableIndex; });
  return found == tables.end() ? Reply() : *found;
}

}  // namespace

bool EntertainmentRooms::IsEntertainmentBackingRoom(const GameInfoRecord& game) {
  if (IsEntertainmentEntryId(game.roomId)) return false;
  return game.name == "娱乐庄家" || std::ranges::any_of(kRooms, [&](const BuiltInRoom& room) {
           return game.deskName.starts_with(room.name);
         });
}

std::string_view EntertainmentRooms::GetEntertainmentTableName(int tableIndex) {
  return RoomAt(tableIndex).name;
}

std::string_view EntertainmentRooms::GetEntertainmentTableTip(int tableIndex) {
  return RoomAt(tableIndex).tip;
}

void EntertainmentRooms::AppendEntertainmentRows(ListRows& rows) const {
  for (int i = 0; i < EntertainmentTableCount; ++i) rows.push_back(BuildEntertainmentRow(i));
}

void EntertainmentRooms::MergeEntertainmentOccupancy(const std::vector<Reply>& tables,
                                                     ListRows& rows) {
  for (const Reply& table : tables) {
    const int index = table.Int("tableIndex").value_or(-1);
    if (!IsRoomIndex(index)) continue;
    const int seats = std::max(table.Int("max").value_or(kUsualSeats), 1);
    occupancy[index] = {std::clamp(table.Int("occupied").value_or(0), 0, seats), seats};
  }
  for (ListRow& row : rows) {
    const int index = ParseEntertainmentTableIndex(row.Text("ID"));
    if (IsRoomIndex(index)) Describe(row, index, FindEntertainmentSummary(tables, index));
  }
}

ListRow EntertainmentRooms::BuildEntertainmentRow(int tableIndex) const {
  GameInfoRecord game;
  game.roomId = fmt::format("{}{}", kEntertainmentRoomId, tableIndex);
  game.name = RoomAt(tableIndex).dealerName;
  game.chouma = RoomAt(tableIndex).chouma;
  game.time = "即进即开";
  ListRow row = game.ToRow();
  Describe(row, tableIndex, Reply());
  return row;
}

std::string EntertainmentRooms::GetEntertainmentPersion(int tableIndex) const {
  return fmt::format("{}|{}", occupancy[tableIndex].occupied, occupancy[tableIndex].max);
}

void EntertainmentRooms::Describe(ListRow& row, int tableIndex, const Reply& summary) const {
  const char* avatarFile = RoomAt(tableIndex).avatarFile;
  const std::string base = GetUploadFileBaseUrl();
  row.values["URL"] = base.empty() ? avatarFile : base + "/" + avatarFile;
  row.values["Persion"] = GetEntertainmentPersion(tableIndex);
  row.values["DeskName"] = summary.TextOr("name", GetEntertainmentTableName(tableIndex));
  row.values["Tip"] = summary.TextOr("tip", GetEntertainmentTableTip(tableIndex));
  row.values["Name"] = summary.TextOr("dealerName", row.Text("Name"));
  if (summary.Has("smallBlind") && summary.Has("bigBlind")) {
    row.values["Chouma"] = fmt::format("{}|{}|{}", summary.Text("smallBlind"),
                                       summary.Text("bigBlind"), summary.TextOr("ante", "0"));
  }
}

}  // namespace quorvel
