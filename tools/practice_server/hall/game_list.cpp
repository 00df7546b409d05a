/*
 * Serves the hall's game list, with or without a filter, and the entertainment tables shown apart
 * from it. ListAll and ListMatching differ in the test that they hand to List, which drops
 * unwanted rooms, cuts out the page and replies. The entertainment routes walk the same rooms but
 * keep those with an entertainment index. The topic holds no state of its own and reads the
 * world's rooms afresh for each request.
 */
#include "practice_server/core/world.h"

namespace practice {
namespace {

constexpr std::array kDealerNames = {"小葵", "阿澈", "墨兰"};

// The filter popup sends the position of each choice.
constexpr std::array kSeatChoices = {2, 6, 8, 9};
enum Choice { kWith, kWithout, kEither };

// kWith asks for has to be true and kWithout for it to be false; kEither accepts both.
// Fits(kWithout, false) compares false with false and passes.
bool Fits(int choice, bool has) { return choice == kEither || has == (choice == kWith); }

// The hall's list of games, its filter, and the entertainment rooms that head it.
class GameList : public Topic {
 public:
  explicit GameList(World& world) : Topic(world) {
    On("a/QDGetGameInfo", &GameList::ListAll);
    On("a/QDScreenMatch", &GameList::ListMatching);
    On("a/QDGetEntertainmentTables", &GameList::ListEntertainment);
    On("a/QDEnterEntertainmentRoom", &GameList::FindEntertainment);
  }

 private:
  void ListAll(Request& request) const {
    List(request, request.PageAt(0), [](const RoomRules&) { return true; });
  }

  void ListMatching(Request& request) const {
    const int smallBlind = request.Text(0).empty() ? 0 : request.Int(0);
    // Holds a position in kSeatChoices, not a number of seats: 1 means 6 seats. An empty argument
    // becomes 4, one past the last position, which the filter below takes as any number.
    const size_t seats = request.Text(1).empty() ? kSeatChoices.size() : request.Int(1, 0);
    const int insurance = request.Int(2, kWith, kEither);
    const int ante = request.Int(3, kWith, kEither);
    const int straddle = request.Int(4, kWith, kEither);
    List(request, request.PageAt(5), [&](const RoomRules& rules) {
      return (smallBlind == 0 || rules.smallBlind == smallBlind) &&
             (seats >= kSeatChoices.size() || rules.seats == kSeatChoices[seats]) &&
             Fits(insurance, rules.insurance) && Fits(ante, rules.ante > 0) &&
             Fits(straddle, rules.straddle);
    });
  }

  void List(Request& request, Page page,
            const std::function<bool(const RoomRules&)>& wanted) const {
    std::vector<Room*> rooms = world.rooms.All();
    // Index 0 is a valid entertainment table, and the test still drops it because it asks whether
    // an index is present, not whether it is above zero.
    std::erase_if(
        rooms, [&](const Room* room) { return room->entertainmentIndex || !wanted(room->rules); });
    // Checked after filtering, so page numbers refer to the rooms that match. No match is a
    // refusal, not an empty list.
    Require(!rooms.empty() && !page.IsPastEnd(rooms.size()), "暂无更多数据");
    request.Reply({{"gameInfo", page.Rows(rooms, std::mem_fn(&Room::GameInfo))},
                   {"allPage", std::to_string(page.Count(rooms.size()))}});
  }

  void ListEntertainment(Request& request) const {
    Json tables = Json::array();
    for (const Room* room : world.rooms.All()) {
      if (!room->entertainmentIndex) continue;
      const RoomRules& rules = room->rules;
      tables.push_back({{"tableIndex", *room->entertainmentIndex},
                        {"name", room->name},
                        {"dealerName", kDealerNames.at(*room->entertainmentIndex)},
                        {"occupied", room->seated},
                        {"max", rules.seats},
                        {"smallBlind", rules.smallBlind},
                        {"bigBlind", rules.BigBlind()},
                        {"ante", rules.ante},
                        {"tip", fmt::format("盲注 {}/{} · 入房1500纯娱乐金币", rules.smallBlind,
                                            rules.BigBlind())}});
    }
    request.Reply({{"tables", tables}});
  }

  void FindEntertainment(Request& request) const {
    for (const Room* room : world.rooms.All()) {
      // A room without an entertainment index equals no number, so ordinary rooms can't be entered
      // this way.
      if (room->entertainmentIndex == request.Int(0)) return request.Reply({{"roomId", room->id}});
    }
    request.Refuse("练习桌不存在");
  }
};

// Its constructor runs at program start and enters the topic in RegisteredTopics, from which each
// World creates it.
const RegisterTopic<GameList> registration;

}  // namespace
}  // namespace practice
