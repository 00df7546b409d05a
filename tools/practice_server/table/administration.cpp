/*
 * Answers requests about a table: its rules, its people, and the owner's commands to start, pause,
 * change or dissolve it and to bar visitors. The handlers are free functions that work on the
 * table and visitor in the place they are given; DescribeUser alone is a member, because it needs
 * the world's history. Each owner's command calls RequireOwner before it reads an argument or
 * changes anything.
 */
#include "practice_server/core/prices.h"
#include "practice_server/records/figures.h"
#include "practice_server/records/history.h"
#include "practice_server/table/tables.h"

namespace practice {
namespace {

using std::to_string;

// Compares addresses, so the room's owner and the visitor must refer to the same User object, not
// to equal copies.
bool IsOwner(TablePlace place) { return &place.visitor.user == place.table.room.owner; }

void RequireOwner(TablePlace place) { Require(IsOwner(place), "只有房主可以进行此操作"); }

// Argument 0 names the visitor. Callers get a reference and need no null check, because an unknown
// name is refused here.
Visitor& NamedVisitor(const Request& request, Table& table) {
  Visitor* visitor = table.roster.Find(request.Text(0));
  Require(visitor, "该玩家不在牌局中");
  return *visitor;
}

void DescribeSelf(Request& request, TablePlace place) {
  request.Reply({{"url", place.visitor.user.head},
                 {"curCoin", to_string(place.visitor.chips)},
                 {"isManager", Flag(IsOwner(place))}});
}

void DescribeMatch(Request& request, TablePlace place) {
  const Table& table = place.table;
  const RoomRules& rules = table.room.rules;
  // Empty until the game starts. The two times are then replaced by a text that says so.
  const std::optional<UnixMs> start = table.StartedAt();
  request.Reply({{"roundName", table.room.name},
                 {"isRoot", Flag(IsOwner(place))},
                 {"isPause", Flag(table.room.state == RoomState::kPaused)},
                 {"leftTime", start ? SecondsText(table.TimeLeft()) : "暂未开始"},
                 {"startTime", start ? DateText(*start, "%m-%d %H:%M") : "暂未开始"},
                 {"gameTime", to_string(rules.minutes * 60)},
                 {"ante", to_string(rules.ante)},
                 {"bind", fmt::format("{}|{}", rules.smallBlind, rules.BigBlind())},
                 {"minBringCoin", to_string(rules.minBuyIn * rules.BuyInUnit())},
                 {"maxBringCoin", to_string(rules.maxBuyIn * rules.BuyInUnit())},
                 {"thinkTime", to_string(rules.thinkSeconds)},
                 {"safe", Flag(rules.insurance)},
                 {"straddle", Flag(rules.straddle)},
                 {"dragIn", Flag(rules.authorize)},
                 {"GPSIP", Flag(rules.gpsLimit)},
                 {"ipLimit", Flag(rules.ipLimit)},
                 {"autoCard", Flag(rules.autoMuck)}});
}

void StartGame(Request& request, TablePlace place) {
  RequireOwner(place);
  Require(!place.table.StartedAt(), "牌局已经开始");
  // The answer goes out ahead of anything that starting the game may send.
  request.Reply();
  place.table.StartGame();
  // The game may start with fewer than two players seated; the owner is then told that dealing
  // waits for a second.
  if (place.table.room.seated < 2) place.visitor.Toast("牌局已开始，两人入座后发牌");
}

void PauseOrResume(Request& request, TablePlace place) {
  RequireOwner(place);
  // The switch is on for resuming, so its opposite goes to SetPaused.
  const bool resumes = request.Switch(0);
  Require(place.table.StartedAt().has_value(), "牌局尚未开始");
  place.table.SetPaused(!resumes);
  const Json notice = {{"message", resumes ? "牌局已恢复" : "牌局已暂停，不再发下一手"}};
  request.Reply(notice);
  // The owner already has this notice as the reply and is left out of the broadcast.
  place.table.roster.Broadcast({"<stopNextGame>", notice}, &place.visitor);
}

void Dissolve(Request& request, TablePlace place) {
  // Built before End is called, because the text depends on whether a hand is still being played.
  // Everyone is told before the table ends.
  RequireOwner(place);
  const Json notice = {
      {"message", place.table.CurrentHand() ? "牌局将在本手结束后解散" : "牌局已解散"}};
  request.Reply(notice);
  place.table.roster.Broadcast({"<DissolvePaiJu>", notice}, &place.visitor);
  place.table.End("房主已解散牌局");
}

void DescribeSettings(Request& request, TablePlace place) {
  RequireOwner(place);
  const RoomRules& rules = place.table.room.rules;
  // The buy-in limits go out in units, the form in which ChangeSettings reads them back.
  // DescribeMatch multiplies them by BuyInUnit instead.
  request.Reply({{"little", to_string(rules.smallBlind)},
                 {"min", to_string(rules.minBuyIn)},
                 {"max", to_string(rules.maxBuyIn)},
                 {"dairu", Flag(rules.authorize)},
                 {"straddle", Flag(rules.straddle)},
                 {"qian", to_string(rules.ante)}});
}

// Turns the text for added hours into half hours: "0.5" gives 1, "3" gives 6 and "0" gives none.
// Half an hour is the one fraction allowed; text that is no number becomes -1 and is refused like
// anything above 5.
int HalfHoursOf(const std::string& hours) {
  if (hours == "0.5") return 1;
  const int64_t whole = ParseNumber(hours).value_or(-1);
  Require(whole >= 0 && whole <= 5, "加时时长无效");
  return static_cast<int>(2 * whole);
}

void ChangeSettings(Request& request, TablePlace place) {
  RequireOwner(place);
  Table& table = place.table;
  // The changes are made on a copy, so an argument refused halfway leaves the table with its old
  // rules.
  RoomRules rules = table.room.rules;
  rules.minBuyIn = request.Int(0, 1, 8);
  // The minimum just read is the lower bound here, so it must be read first.
  rules.maxBuyIn = request.Int(1, rules.minBuyIn, 8);
  const int halfHours = HalfHoursOf(request.Text(2));
  // The ante may reach 100 small blinds: with a small blind of 5, up to 500.
  rules.ante = request.Int(3, 0, 100 * rules.smallBlind);
  rules.authorize = request.Switch(4);
  rules.straddle = request.Switch(5);
  rules.thinkSeconds = request.Int(6, 10, 30);
  // Paid after the last argument is read and before the rules are stored. A bad argument thus
  // costs nothing, and a payment that is refused changes nothing.
  if (halfHours > 0) place.visitor.user.PayDiamonds(halfHours * kExtraHalfHourPrice);

  table.room.rules = rules;
  table.AddMinutes(30 * halfHours);
  request.Reply({{"message", "设置已保存，下一手生效"}});
  // Read after AddMinutes, so that the values include the added time. This broadcast leaves nobody
  // out, so the owner gets it besides the reply.
  Json values = table.ClockValues();
  values.update({{"min", to_string(rules.minBuyIn)}, {"max", to_string(rules.maxBuyIn)}});
  table.roster.Broadcast({"<setRoundDetailToAll>", values});
}

void ListUsers(Request& request, TablePlace place) {
  RequireOwner(place);
  Json list = Json::array();
  for (const Visitor& visitor : place.table.roster.All()) {
    // Whoever is barred stays listed, so that the bar can be lifted.
    if (!visitor.present && !visitor.forbidEntry && !visitor.forbidSit) continue;
    list.push_back({{"userId", visitor.user.id},
                    {"nickName", visitor.user.name},
                    {"headUrl", visitor.user.head},
                    {"status", Flag(visitor.IsSeated())},
                    {"forbidSit", Flag(visitor.forbidSit)},
                    {"forbidEntry", Flag(visitor.forbidEntry)}});
  }
  request.Reply({{"userList", list}});
}

void ManageUser(Request& request, TablePlace place) {
  RequireOwner(place);
  Visitor& visitor = NamedVisitor(request, place.table);
  Require(&visitor != &place.visitor, "不能对自己进行此操作");
  // Kept aside until the second switch is read, so that a refusal there leaves both bars as they
  // were.
  const bool forbidSit = request.Switch(1);
  visitor.forbidEntry = request.Switch(2);
  visitor.forbidSit = forbidSit;
  request.Reply({{"message", "设置成功"}});
  // A bar on entry outweighs one on sitting, as leaving the table covers the seat too. The visitor
  // gets the message before Leave is called. Lifting both bars needs no further step.
  if (visitor.forbidEntry) {
    visitor.Send({"<BeOutOfRoom>", {{"message", "您已被房主请出牌局"}}});
    place.table.Leave(visitor);
  } else if (visitor.forbidSit && visitor.IsSeated()) {
    // Takes the seat away but lets the visitor stay and watch.
    place.table.Unseat(visitor, "房主已禁止您坐下");
  }
}

// A table's rules and people: shown to all, changed by its owner.
class TableAdministration : public TableTopic {
 public:
  explicit TableAdministration(World& world) : TableTopic(world) {
    OnTable("g/getMyInfo", DescribeSelf);
    OnTable("g/getRoundDetail", DescribeMatch);
    OnTable("g/getRoomUserDetails", std::bind_front(&TableAdministration::DescribeUser, this));
    OnTable("g/VMStartGameRequest", StartGame);
    OnTable("g/stopNextGame", PauseOrResume);
    OnTable("g/QDDissolvePaiJu", Dissolve);
    OnTable("g/QDGetPaiJuInfo", DescribeSettings);
    OnTable("g/setRoundDetail", ChangeSettings);
    OnTable("g/getRoomUserList", ListUsers);
    OnTable("g/managerUser", ManageUser);
  }

 private:
  void DescribeUser(Request& request, TablePlace place) {
    const Visitor& visitor = NamedVisitor(request, place.table);
    const User& user = visitor.user;
    // No start is given, so the figures are not limited to a period as those in the user's own
    // statistics are.
    const Figures figures(user, world.Get<History>().GamesOf(user));
    // canShowManageBtn depends on who asks, while the other fields describe the visitor who was
    // named.
    request.Reply({{"id", user.id},
                   {"nickname", user.name},
                   {"headUrl", user.head},
                   {"State", Flag(visitor.IsSeated())},
                   {"canShowManageBtn", Flag(IsOwner(place))},
                   {"forbidSit", Flag(visitor.forbidSit)},
                   {"forbidEntry", Flag(visitor.forbidEntry)},
                   {"shou", to_string(figures.hands)},
                   {"inPoolRate", figures.EntryRate()},
                   {"inPoolWinRate", figures.EntryWinRate()},
                   {"jijin", figures.Aggression()},
                   {"fanqian", RateText(figures.preflopRaises, figures.hands)},
                   {"again", RateText(figures.reraises, figures.hands)},
                   {"continue", RateText(figures.continuationBets, figures.flopsAsRaiser)},
                   {"tanpai", figures.ShowdownRate()}});
  }
};

const RegisterTopic<TableAdministration> registration;

}  // namespace
}  // namespace practice
