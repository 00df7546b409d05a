#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The looks that a row can have, each with the keys it reads.
enum class ListRowType {
  TableRow,               // URL DeskName Name clubName Chouma Persion Time isStarting insurance
                          // gameType ID, and for a practice table Tip
  HandRecordRow,          // Pai Title Chouma Win Score
  OpponentRow,            // URL Name ShouShu Win Fail Score
  FriendRow,              // URL Name ID
  GameRecordRow,          // ID DeskName Chouma Time InfoData InfoTime InfoName insurance gameType
                          // Score
  GameHandRow,            // Pai Title Chouma Time Score ID
  RequestMessageRow,      // Title Msg Time userIcon ID ClubID Type1
  PlainMessageRow,        // Title Time userIcon
  JoinRequestRow,         // URL Title Name Chouma ID
  JoinRequestHistoryRow,  // URL Title Name Chouma Time State
};

// One row of a recycled list: `ListRow{ListRowType::FriendRow, {{"Name", name}, {"ID", id}}}`.
struct ListRow {
  // Empty for a key that the row lacks.
  const std::string& Text(std::string_view key) const;

  ListRowType type;
  std::map<std::string, std::string, std::less<>> values;
};

using ListRows = std::vector<ListRow>;

}  // namespace quorvel
