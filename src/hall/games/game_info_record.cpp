#include "hall/games/game_info_record.h"

namespace quorvel {
namespace {

struct Column {
  std::string GameInfoRecord::*field;
  std::string_view replyKey;
  std::string_view rowKey;
};

constexpr Column kColumns[] = {
    {&GameInfoRecord::roomId, "roomId", "ID"},
    {&GameInfoRecord::url, "url", "URL"},
    {&GameInfoRecord::deskName, "deskName", "DeskName"},
    {&GameInfoRecord::name, "name", "Name"},
    {&GameInfoRecord::chouma, "chouma", "Chouma"},
    {&GameInfoRecord::roomPeopleCount, "roomPeopleCount", "Persion"},
    {&GameInfoRecord::time, "time", "Time"},
    {&GameInfoRecord::state, "state", "isStarting"},
    {&GameInfoRecord::clubName, "clubName", "clubName"},
    {&GameInfoRecord::insurance, "insurance", "insurance"},
    {&GameInfoRecord::gameType, "gameType", "gameType"},
};

}  // namespace

GameInfoRecord GameInfoRecord::From(const Reply& record) {
  GameInfoRecord game;
  for (const Column& column : kColumns) {
    game.*column.field = record.TextOr(column.replyKey, game.*column.field);
  }
  return game;
}

ListRow GameInfoRecord::ToRow() const {
  ListRow row{ListRowType::TableRow, {}};
  for (const Column& column : kColumns) row.values.emplace(column.rowKey, this->*column.field);
  return row;
}

}  // namespace quorvel
