/*
 * Shows buy-in requests as messages, either those waiting for the user's decision or those the
 * user has made. The requests live in the BuyInRequests topic; this one seeds them, reads them and
 * listens for changes. It adds the waiting ones to the inbox's counters and has the room owner's
 * counters pushed when a request changes. WaitingFor and MadeBy both filter through Newest, so the
 * lists and the counter rest on the same selection.
 */
#include "practice_server/messages/inbox.h"
#include "practice_server/table/buy_in_requests.h"

namespace practice {
namespace {

using State = BuyInRequest::State;

// In the order of the states.
constexpr std::array kStateTexts{"等待审核", "已同意", "已拒绝", "已超时"};

// The row shows the other party.
Json RequestRow(const BuyInRequest& request, const User& viewer) {
  // An owner sees the player who asks; a viewer who is not the owner sees the owner.
  const User& other = request.owner == &viewer ? *request.player : *request.owner;
  return {{"id", request.id},
          {"url", other.head},
          {"name", other.name},
          {"title", request.roomName},
          {"chouma", std::to_string(request.chips)},
          {"time", ShortDateText(request.madeAt)},
          {"state", kStateTexts.at(static_cast<size_t>(request.state))}};
}

// The lists of buy-in requests: those that wait for the user, and the user's own.
class BuyInMessages : public Topic {
 public:
  // Getting both topics here has them made before this one, so World destroys them after it and
  // the references stay good.
  explicit BuyInMessages(World& world)
      : Topic(world), inbox(world.Get<Inbox>()), requests(world.Get<BuyInRequests>()) {
    // Seeding comes before the listeners are attached, so seeded requests push no counters through
    // this topic.
    for (const Json& entry : LoadSeed("buy_ins")) Seed(entry);
    On("g/QDGetPaiMessage", &BuyInMessages::List);
    inbox.counting.Listen([this](const User& user, Counters& counters) {
      // Adds instead of assigning, because several topics listen to the same event and fill the
      // same counters.
      counters.buyIns += WaitingFor(user).size();
    });
    requests.changed.Listen([this](const BuyInRequest& request) {
      // A change to a pending request's state also alters the owner's count, so the counters go
      // out each time, but the alert is kept for a pending one.
      const bool isNew = request.state == State::kPending;
      inbox.PushCounters(*request.owner, isNew ? Alert::kBuyInRequest : Alert::kNone);
    });
  }

 private:
  void Seed(const Json& entry) {
    // An unknown owner or player makes Get throw and so ends the set-up. Without "state" the
    // request takes state 0, whose text is the first in kStateTexts.
    requests.Add({.roomId = entry.at("roomId"),
                  .roomName = entry.at("roomName"),
                  .owner = &world.users.Get(entry.at("owner").get<std::string>()),
                  .player = &world.users.Get(entry.at("player").get<std::string>()),
                  .chips = entry.at("chips"),
                  .madeAt = world.clock.Ago(1min * entry.at("minutesAgo").get<int>()),
                  .state = static_cast<State>(entry.value("state", 0))});
  }

  void List(Request& request) {
    const User& user = request.Sender();
    // Whatever is not "1" counts as the user's own list and is answered as "2".
    const bool wantsWaiting = request.Text(0) == "1";
    const Page page = request.PageAt(1);
    // The whole list is built before paging, because the page count needs its full size.
    const std::vector<BuyInRequest> listed = wantsWaiting ? WaitingFor(user) : MadeBy(user);
    const auto toRow = [&](const BuyInRequest& entry) { return RequestRow(entry, user); };
    request.Reply({{"type", wantsWaiting ? "1" : "2"},
                   {"msglist", page.Rows(listed, toRow)},
                   {"allPage", page.Count(listed.size())}});
  }

  std::vector<BuyInRequest> WaitingFor(const User& user) const {
    return Newest([&](const BuyInRequest& request) {
      return request.owner == &user && request.state == State::kPending;
    });
  }

  std::vector<BuyInRequest> MadeBy(const User& user) const {
    return Newest([&](const BuyInRequest& request) { return request.player == &user; });
  }

  std::vector<BuyInRequest> Newest(const std::function<bool(const BuyInRequest&)>& isWanted) const {
    std::vector<BuyInRequest> found;
    // Walks backwards so that the request stored last comes first. The two iterators come from
    // separate calls, so All must return a reference to one container, not a copy.
    std::copy_if(requests.All().rbegin(), requests.All().rend(), std::back_inserter(found),
                 isWanted);
    return found;
  }

  Inbox& inbox;
  BuyInRequests& requests;
};

const RegisterTopic<BuyInMessages> registration;

}  // namespace
}  // namespace practice
