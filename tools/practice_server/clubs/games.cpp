#include "practice_server/clubs/clubs.h"
#include "practice_server/records/history.h"

namespace practice {
namespace {

// A club's open rooms and past games.
class ClubGames : public ClubTopic {
 public:
  explicit ClubGames(World& world) : ClubTopic(world) {
    On("c/getMatch", &ClubGames::ListRooms);
    On("c/getClubRecord", &ClubGames::ListRecords);
  }

 private:
  // Without any the key is left out: only then does the client show its placeholder.
  void ListRooms(Request& request) {
    const std::vector<Room*> rooms = clubs.RoomsOf(clubs.For(request, Role::kMember));
    const Page page = request.PageAt(1);
    Json values = {{"allPage", page.Count(rooms.size())}};
    if (!rooms.empty()) values["gameInfo"] = page.Rows(rooms, std::mem_fn(&Room::GameInfo));
    request.Reply(values);
  }

  void ListRecords(Request& request) {
    const Club& club = clubs.For(request, Role::kMember);
    const std::vector<GameRecord> games = world.Get<History>().GamesOfClub(club.id);
    const Page page = request.PageAt(1);
    Require(!games.empty() && !page.IsPastEnd(games.size()), "暂无数据");
    const auto toRow = [&](const GameRecord& game) { return game.LogRow(request.Sender()); };
    request.Reply(
        {{"GameRecordLog", page.Rows(games, toRow)}, {"allPage", page.Count(games.size())}});
  }
};

const RegisterTopic<ClubGames> registration;

}  // namespace
}  // namespace practice
