/*
 * Gives free chips in two steps: Begin issues a token and the time from which it counts, and Claim
 * trades the token for chips. Both work on one allowance per user id, which is shared by all
 * tables and lasts as long as the topic.
 */
#include "practice_server/table/tables.h"

namespace practice {
namespace {

using std::to_string;

constexpr Duration kWatchingTime = 20s;
// The client counts down on its own clock.
constexpr Duration kClockTolerance = 500ms;
constexpr Chips kReward = 1500;
constexpr int kClaimsPerAccount = 5;

// Free chips in the entertainment rooms, for opening an advertisement.
class AdReward : public TableTopic {
 public:
  explicit AdReward(World& world) : TableTopic(world) {
    OnTable("g/QDStartEntertainmentAdReward", std::bind_front(&AdReward::Begin, this));
    OnTable("g/QDClaimEntertainmentAdReward", std::bind_front(&AdReward::Claim, this));
  }

 private:
  struct Allowance {
    int claimsLeft = kClaimsPerAccount;
    std::string token;
    UnixMs readyAt = 0;
  };

  Allowance& AllowanceAt(TablePlace place) {
    Require(place.table.IsFree(), "只有娱乐场可以领取");
    return allowances[place.visitor.user.id];
  }

  void Begin(Request& request, TablePlace place) {
    Allowance& allowance = AllowanceAt(place);
    Require(allowance.claimsLeft > 0, "本账号的广告奖励次数已用完");
    // Beginning again replaces the old token and restarts the wait, but uses up no claim.
    allowance.token = SecretText(16);
    allowance.readyAt = world.clock.Now() + kWatchingTime.count();
    if (place.table.IsBroke(place.visitor)) place.visitor.seatTimer.Extend(kWatchingTime);
    request.Reply({{"token", allowance.token},
                   {"readyAt", to_string(allowance.readyAt)},
                   {"remainingClaims", to_string(allowance.claimsLeft)}});
  }

  void Claim(Request& request, TablePlace place) {
    Allowance& allowance = AllowanceAt(place);
    Require(!allowance.token.empty() && allowance.token == request.Text(0), "广告凭证无效，请重试");
    const Duration wait(allowance.readyAt - world.clock.Now());
    // A claim up to 500 ms early still passes.
    if (wait > kClockTolerance) {
      return request.Refuse("广告还没有结束", {{"waitSeconds", SecondsText(wait + 999ms)}});
    }
    // A token pays once. As Begin issues one only while claims are left, the count below cannot
    // fall under zero.
    allowance.token.clear();
    request.Reply({{"remainingClaims", to_string(--allowance.claimsLeft)}});
    // The reward also counts as a buy-in, so it does not pass for winnings.
    place.visitor.boughtIn += kReward;
    place.table.AddChips(place.visitor, kReward);
  }

  std::map<std::string, Allowance> allowances;
};

const RegisterTopic<AdReward> registration;

}  // namespace
}  // namespace practice
