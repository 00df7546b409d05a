/*
 * Keeps the books of a club: the owner's share of room prices, and the diamonds that managers hand
 * to members. Revenue comes in through the opened event of the rooms, not through a request; the
 * wallet routes work out sums and statuses from the club's revenue list each time they are asked.
 * Gifts move diamonds between two users at once and are logged in club.gifts, and that log is also
 * what the giving quota is measured against.
 */
#include "practice_server/clubs/clubs.h"
#include "practice_server/messages/inbox.h"

namespace practice {
namespace {

constexpr Duration kHoldingTime = 7 * 24h;
constexpr int kOwnersPercent = 30;

// With the values that they have on the wire.
enum class RevenueStatus { kPending = 0, kSettled = 1, kFrozen = 2 };

// Matches givers by address, not by name, and counts the whole list with no time window, so a used
// quota does not come back by waiting.
int64_t GivenBy(const User& user, const Club& club) {
  int64_t given = 0;
  for (const DiamondGift& gift : club.gifts) {
    if (gift.giver == &user) given += gift.diamonds;
  }
  return given;
}

int64_t LeftToGive(const User& user, const Club& club) {
  // Whichever runs out first is the limit: with 500 diamonds, a quota of 1000 and 800 already
  // given, the result is min(500, 200) = 200.
  return std::min(user.diamonds, club.Limits().giftQuota - GivenBy(user, club));
}

// Nicknames can repeat within a club, so two matches are refused just as none is; taking the first
// could send diamonds to the wrong member.
User& MemberNamed(const Club& club, const std::string& name) {
  std::vector<User*> found;
  for (const ClubMember& member : club.members) {
    if (member.user->name == name) found.push_back(member.user);
  }
  Require(!found.empty(), "俱乐部中没有该昵称的成员");
  Require(found.size() == 1, "有多位成员使用该昵称");
  return *found.front();
}

// The owner's wallet, and diamond gifts to members.
class ClubTreasury : public ClubTopic {
 public:
  explicit ClubTreasury(World& world) : ClubTopic(world) {
    On("c/getClubRevenue", &ClubTreasury::TellWallet);
    On("c/getClubRevenueDetail", &ClubTreasury::ListRevenue);
    On("c/getPlayerDiamondInfo", &ClubTreasury::TellQuota);
    On("c/sendToPlayerDiamond", &ClubTreasury::Give);
    On("c/getPlayerDiamondrecord", &ClubTreasury::ListGifts);
    // The listener holds `this` and an Event has no way to remove it, so the topic must live as
    // long as rooms can open.
    world.rooms.opened.Listen([this](Room& room) { BookServiceFee(room); });
  }

 private:
  void BookServiceFee(const Room& room) {
    Club* club = clubs.Find(room.clubId);
    // Multiplied before dividing, as 30 / 100 alone is 0 in integers. A price of 10 gives 3; a
    // price of 3 gives 90 / 100 = 0 and books nothing.
    const int share = room.price * kOwnersPercent / 100;
    if (!club || share == 0) return;
    // Put in front because ListRevenue does not sort: the latest fee then shows on page 1.
    club->revenue.insert(club->revenue.begin(), {.source = "SERVICE_FEE",
                                                 .amount = share,
                                                 .inDiamonds = true,
                                                 .earnedAt = world.clock.Now()});
  }

  // Worked out from the clock on each call, so nothing has to run when the holding time ends.
  // Frozen wins over age, and an entry exactly seven days old already counts as settled.
  RevenueStatus StatusOf(const Revenue& entry) const {
    if (entry.frozen) return RevenueStatus::kFrozen;
    return entry.earnedAt > world.clock.Ago(kHoldingTime) ? RevenueStatus::kPending
                                                          : RevenueStatus::kSettled;
  }

  // Nothing is ever drawn from the wallet, so it holds all that was settled.
  void TellWallet(Request& request) {
    const Club& club = clubs.For(request, Role::kOwner);
    // Called for settled and pending only, so frozen entries appear in none of the totals.
    const auto sum = [&](RevenueStatus status, bool inDiamonds) {
      int64_t total = 0;
      for (const Revenue& entry : club.revenue) {
        if (StatusOf(entry) == status && entry.inDiamonds == inDiamonds) total += entry.amount;
      }
      return std::to_string(total);
    };
    const std::string gold = sum(RevenueStatus::kSettled, false);
    const std::string diamonds = sum(RevenueStatus::kSettled, true);
    request.Reply({{"pendingGold", sum(RevenueStatus::kPending, false)},
                   {"pendingDiamond", sum(RevenueStatus::kPending, true)},
                   {"settledGold", gold},
                   {"settledDiamond", diamonds},
                   {"walletGold", gold},
                   {"walletDiamond", diamonds}});
  }

  void ListRevenue(Request& request) {
    const Club& club = clubs.For(request, Role::kOwner);
    const Page page = request.PageAt(1);
    const auto toRow = [&](const Revenue& entry) {
      return Json{{"bizDate", std::to_string(entry.earnedAt)},
                  {"sourceType", entry.source},
                  {"ownerAmount", std::to_string(entry.amount)},
                  {"currencyType", entry.inDiamonds ? "2" : "1"},
                  {"status", std::to_string(static_cast<int>(StatusOf(entry)))}};
    };
    request.Reply(
        {{"list", page.Rows(club.revenue, toRow)}, {"allPage", page.Count(club.revenue.size())}});
  }

  void TellQuota(Request& request) {
    const Club& club = clubs.For(request, Role::kManager);
    request.Reply({{"canSendDiamond", std::to_string(LeftToGive(request.Sender(), club))},
                   {"aleardySendDiamond", std::to_string(GivenBy(request.Sender(), club))}});
  }

  void Give(Request& request) {
    Club& club = clubs.For(request, Role::kManager);
    User& giver = request.Sender();
    User& receiver = MemberNamed(club, request.Text(1));
    // Text that is no number becomes 0 and so meets the refusal about the amount below, not the
    // general one for bad arguments.
    const int64_t diamonds = ParseNumber(request.Text(2)).value_or(0);
    Require(&receiver != &giver, "不能赠送给自己");
    Require(diamonds > 0, "请输入正确的赠送数量");
    // LeftToGive never exceeds the giver's balance, so this check also keeps the subtraction below
    // from going negative.
    Require(diamonds <= LeftToGive(giver, club), "可赠送的钻石不足");
    giver.diamonds -= diamonds;
    receiver.diamonds += diamonds;
    // This entry is what lowers the quota: GivenBy counts it on the next call. Without it the same
    // quota could be given again and again.
    club.gifts.insert(club.gifts.begin(), {&giver, &receiver, diamonds, world.clock.Now()});
    giver.PushBalances();
    receiver.PushBalances();
    request.Reply({{"message", "赠送成功"}});
    world.Get<Inbox>().Post(receiver, fmt::format("{} 赠送给您 {} 钻石", giver.name, diamonds),
                            giver.head);
  }

  void ListGifts(Request& request) {
    Json rows = Json::array();
    // Sent whole, without pages, in list order, where Give puts the newest first.
    for (const DiamondGift& gift : clubs.For(request, Role::kManager).gifts) {
      rows.push_back({{"name", gift.giver->name},
                      {"name2", gift.receiver->name},
                      {"count", std::to_string(gift.diamonds)},
                      {"time", ShortDateText(gift.sentAt)}});
    }
    request.Reply({{"records", rows}});
  }
};

const RegisterTopic<ClubTreasury> registration;

}  // namespace
}  // namespace practice
