/*
 * Supplies the create-game form with its choices and prices, and opens the room that the form asks
 * for. The blind levels, loaded once from the seed, drive both sides: GetParameter lists them for
 * the form, and Create looks up the chosen one for its price and permitted antes. Create validates
 * everything before it takes the diamonds and opens the room last.
 */
#include <fmt/format.h>

#include "practice_server/core/prices.h"
#include "practice_server/core/world.h"

namespace practice {
namespace {

// All are multiples of 30, so the price by half hours divides without a remainder.
constexpr std::array kMinutes = {30, 60, 120, 180, 240, 300, 360};
constexpr std::array kThinkSeconds = {10, 12, 15, 20};

// The positions of the create routes' arguments.
enum Argument {
  // Positions count from 0 and follow the order of the arguments on the wire. Inserting or
  // removing an entry shifts all that follow, so the two client values keep their places although
  // Create does not read them.
  kClubId,
  kName,
  kBlinds,
  kClientBalance,
  kClientPrice,
  kDuration,
  kInsurance,
  kAuthorize,
  kStraddle,
  kAutoMuck,
  kGpsLimit,
  kIpLimit,
  kAnte,
  kSeats,
  kMinBuyIn,
  kMaxBuyIn,
  kThinkTime
};

struct BlindLevel {
  int smallBlind;
  int halfHourPrice;
  std::vector<int> antes;
};
// The JSON library finds this function by its name and parameters when the constructor converts
// the seed list. A missing key throws, which stops the topic from being made.
void from_json(const Json& json, BlindLevel& level) {
  json.at("smallBlind").get_to(level.smallBlind);
  json.at("halfHourPrice").get_to(level.halfHourPrice);
  json.at("antes").get_to(level.antes);
}

bool IsOneOf(int value, const auto& values) { return std::ranges::count(values, value) > 0; }

RoomRules ReadRules(const Request& request, GameType type, const BlindLevel& level) {
  const RoomRules rules{.gameType = type,
                        .smallBlind = level.smallBlind,
                        .ante = request.Int(kAnte),
                        .seats = request.Int(kSeats, 2, 9),
                        .minutes = request.Int(kDuration),
                        .minBuyIn = request.Int(kMinBuyIn, 1, 8),
                        .maxBuyIn = request.Int(kMaxBuyIn, 1, 8),
                        .thinkSeconds = request.Int(kThinkTime),
                        .insurance = request.Switch(kInsurance),
                        .authorize = request.Switch(kAuthorize),
                        .straddle = request.Switch(kStraddle),
                        .autoMuck = request.Switch(kAutoMuck),
                        .gpsLimit = request.Switch(kGpsLimit),
                        .ipLimit = request.Switch(kIpLimit)};
  // A short-deck game has its ante fixed to the small blind; the other types choose from the list
  // of their blind level.
  Require(type == GameType::kShortDeck ? rules.ante == rules.smallBlind
                                       : IsOneOf(rules.ante, level.antes),
          "前注无效");
  Require(IsOneOf(rules.minutes, kMinutes), "牌局时长无效");
  Require(IsOneOf(rules.thinkSeconds, kThinkSeconds), "思考时间无效");
  // Equal bounds pass, which fixes the buy-in to one size.
  Require(rules.minBuyIn <= rules.maxBuyIn, "买入范围无效");
  return rules;
}

// The create-game form: the lists and prices that it shows, and the three routes that it sends.
class RoomCreation : public Topic {
 public:
  explicit RoomCreation(World& world)
      : Topic(world), levels(LoadSeed("blind_levels").get<std::vector<BlindLevel>>()) {
    On("g/QDGetUpdatePar", &RoomCreation::GetParameter);
    // The three routes share one method and differ in the game type, which is a template argument
    // because the route's handler takes nothing but the request.
    On("a/QDCreateGame", &RoomCreation::Create<GameType::kHoldem>);
    On("a/QDCreateErMaHaGame", &RoomCreation::Create<GameType::kOmaha>);
    On("a/QDCreateShortGame", &RoomCreation::Create<GameType::kShortDeck>);
  }

 private:
  // Type "4" sends small blinds and ante lists in the same order of levels, so the client can pair
  // them by position. An unknown type is refused before any reply.
  void GetParameter(Request& request) const {
    const std::string type = request.Text(0);
    Json reply = {{"type", type}};
    if (type == "1") {
      reply["par"] = Column(&BlindLevel::halfHourPrice);
    } else if (type == "3") {
      reply["par"] = std::to_string(request.Sender().renamePrice);
    } else if (type == "4") {
      reply.update({{"par", Column(&BlindLevel::smallBlind)}, {"before", AnteLists()}});
    } else {
      Require(type == "5", "参数错误");
      reply["par"] = std::to_string(kExtraHalfHourPrice);
    }
    request.Reply(reply);
  }

  // The member pointer picks which number of each level goes into the list, so prices and blinds
  // share this loop.
  std::string Column(int BlindLevel::*field) const {
    std::vector<std::string> values;
    values.reserve(levels.size());
    for (const BlindLevel& level : levels) values.push_back(std::to_string(level.*field));
    return Join(values);
  }

  std::string AnteLists() const {
    std::vector<std::string> lists;
    lists.reserve(levels.size());
    for (const BlindLevel& level : levels) {
      // The bar parts the antes of one level and the comma parts the levels: antes 0, 1 and 0, 2
      // give "0|1,0|2".
      lists.push_back(fmt::format("{}", fmt::join(level.antes, "|")));
    }
    return Join(lists, ",");
  }

  const BlindLevel& LevelOf(const std::string& blinds) const {
    for (const BlindLevel& level : levels) {
      // The big blind is twice the small one, so a small blind of 5 is asked for as "5|10". The
      // text must match exactly; "5|20" finds no level and is refused.
      if (blinds == fmt::format("{}|{}", level.smallBlind, 2 * level.smallBlind)) return level;
    }
    throw Refusal("盲注无效");
  }

  // The balance and price that the client sends are not believed.
  template <GameType type>
  void Create(Request& request) {
    const BlindLevel& level = LevelOf(request.Text(kBlinds));
    // ReadRules may refuse while the room is being filled in; nothing has been charged or opened
    // by then.
    Room room{.name = Trim(request.Text(kName)),
              .owner = &request.Sender(),
              .clubId = request.Text(kClubId),
              .rules = ReadRules(request, type, level)};
    Require(!room.name.empty() && TextLength(room.name) <= 9, "牌局名称须为 1-9 个字");
    Require(!room.rules.authorize || !room.clubId.empty(), "仅俱乐部牌局可开启授权带入");
    // Multiplies before dividing: at 20 diamonds per half hour, 120 minutes cost 20 * 120 / 30 =
    // 80.
    room.price = level.halfHourPrice * room.rules.minutes / 30;
    // Listeners hear of the room before it is paid for, with its price already set.
    world.rooms.requested(room);
    // Ends the call when the diamonds don't suffice, so it must stand before Open; otherwise an
    // unpaid room would be left in the list.
    room.owner->PayDiamonds(room.price);
    request.Reply({{"message", "创建成功"}, {"roomId", world.rooms.Open(room).id}});
  }

  std::vector<BlindLevel> levels;
};

const RegisterTopic<RoomCreation> registration;

}  // namespace
}  // namespace practice
