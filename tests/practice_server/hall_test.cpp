/*
 * Checks the game lobby: paging, filtering and creating games. The tests call the lobby routes as
 * demo and compare the replies with the rooms and balances held in the same World. Games are
 * created from one valid form, which a test sends as it is or with a single position changed, so
 * that a refusal can be traced to that position.
 */
#include <gmock/gmock.h>

#include "practice_server/core/local_client.h"

namespace practice {
namespace {

class ServerHall : public testing::Test {
 protected:
  std::set<std::string> Matching(std::vector<Json> choices) {
    // Every filter call ends with page and page size; 1 and 100 ask for one large page.
    choices.insert(choices.end(), {1, 100});
    Json reply = demo.Call("a/QDScreenMatch", choices);
    std::set<std::string> names;
    for (const Json& game : reply["gameInfo"]) names.insert(game.at("deskName"));
    return names;
  }

  World world;
  LocalClient demo{world, "demo"};
  // Arguments are read by position. Position 1 is the name, 2 the blinds, 12 the ante, 13 the
  // seats, 14 and 15 the smallest and largest buy-in, and 16 the thinking time.
  std::vector<Json> form = {"",  "我的牌局", "2|4", "999999", "1", "120", "1", "0", "1",
                            "0", "0",        "1",   "2",      "6", "2",   "5", "12"};
};

TEST_F(ServerHall, PagesHoldEveryGameOnceAndTheEntertainmentRoomsComeApart) {
  const int pages = std::stoi(demo.Call("a/QDGetGameInfo", {1, 10}).value("allPage", ""));
  ASSERT_GT(pages, 1);
  // A multiset keeps duplicates, so a room that appears on two pages, or both in the list and as
  // an entertainment room, counts 2 and fails the final check.
  std::multiset<std::string> ids;
  for (int page = 1; page <= pages; ++page) {
    Json reply = demo.Call("a/QDGetGameInfo", {page, 10});
    for (const Json& game : reply["gameInfo"]) ids.insert(game.at("roomId"));
  }
  EXPECT_EQ(demo.Call("a/QDGetGameInfo", {pages + 1, 10})["message"], "暂无更多数据");

  EXPECT_EQ(demo.Call("a/QDGetEntertainmentTables")["tables"].size(), 3u);
  for (const char* index : {"0", "1", "2"}) {
    ids.insert(demo.Call("a/QDEnterEntertainmentRoom", {index}).at("roomId"));
  }
  EXPECT_EQ(demo.Call("a/QDEnterEntertainmentRoom", {"-1"})["success"], "0");
  for (const Room* room : world.rooms.All()) EXPECT_EQ(ids.count(room->id), 1u) << room->name;
}

TEST_F(ServerHall, EachFilterChoiceLetsAGameThroughOrNot) {
  demo.Call("a/QDCreateGame", form);
  // Choices that let the new game through at every position, so the one replaced below decides
  // alone. For example {2, 1, false} sends "0", "4", 1, 2, 2 and the game must drop out.
  const std::vector<Json> any = {"0", "4", 2, 2, 2};
  const std::vector<std::tuple<int, Json, bool>> cases = {
      {0, "", true},  {0, "2", true},  {0, "5", false}, {1, "", true},
      {1, "1", true}, {1, "3", false}, {2, 0, true},    {2, 1, false},
      {3, 0, true},   {3, 1, false},   {4, 0, true},    {4, 1, false}};
  for (const auto& [position, choice, isListed] : cases) {
    std::vector<Json> choices = any;
    choices[position] = choice;
    EXPECT_EQ(Matching(choices).contains("我的牌局"), isListed) << position << " " << choice;
  }
  EXPECT_EQ(demo.Call("a/QDScreenMatch", {"7", "4", 2, 2, 2, 1, 20})["message"], "暂无更多数据");
}

TEST_F(ServerHall, ACreatedGameCostsTheQuotedPriceAndHeadsTheList) {
  const std::string prices = demo.Call("g/QDGetUpdatePar", {"1"}).at("par");
  // Gives the new game a later time than the rooms made with the world, so that it can stand first
  // in the list.
  world.clock.Advance(1ms);
  // Exactly the price of one game with this form: the first creation leaves 0 and the second can't
  // be paid.
  demo.user->diamonds = 4 * std::stoi(Split(prices).at(1));
  const std::string id = demo.Call("a/QDCreateErMaHaGame", form).at("roomId");
  EXPECT_EQ(demo.Last("<UpdateGoldDiamond>")["diamond"], "0");
  EXPECT_EQ(demo.Call("a/QDCreateErMaHaGame", form)["message"], "钻石不足");

  Json games = demo.Call("a/QDGetGameInfo", {1, 100})["gameInfo"];
  EXPECT_EQ(games[0]["roomId"], id);
  EXPECT_EQ(games[0]["chouma"], "2|4|2");
  EXPECT_EQ(games[0]["gameType"], "1");
  const RoomRules& rules = world.rooms.Get(id).rules;
  // These are positions 13 to 16 of the form.
  EXPECT_EQ(std::tie(rules.seats, rules.minBuyIn, rules.maxBuyIn, rules.thinkSeconds),
            std::tuple(6, 2, 5, 12));
  EXPECT_EQ(std::tie(rules.straddle, rules.autoMuck, rules.gpsLimit, rules.ipLimit),
            std::tuple(true, false, false, true));
}

TEST_F(ServerHall, ARuleOutsideTheListsIsRefusedFreeOfCharge) {
  const int64_t diamonds = demo.user->diamonds;
  // Each pair is a position and a bad value for it. "3|6" is refused although the big blind is
  // twice the small one, and a smallest buy-in of 6 exceeds the largest, 5.
  const std::vector<std::pair<int, const char*>> cases = {{1, " "},   {1, "一二三四五六七八九十"},
                                                          {2, "3|6"}, {2, "2|5"},
                                                          {5, "-30"}, {7, "1"},
                                                          {12, "3"},  {13, "10"},
                                                          {14, "6"},  {16, "0"}};
  for (const auto& [position, value] : cases) {
    std::vector<Json> arguments = form;
    arguments[position] = value;
    EXPECT_EQ(demo.Call("a/QDCreateGame", arguments)["success"], "0") << position << " " << value;
  }
  // The short game has its own rule for the ante, and 4 breaks it.
  form[12] = "4";
  EXPECT_EQ(demo.Call("a/QDCreateShortGame", form)["message"], "前注无效");
  EXPECT_EQ(demo.user->diamonds, diamonds);
}

}  // namespace
}  // namespace practice
