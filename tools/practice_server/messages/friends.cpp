/*
 * Manages friendships and the requests that lead to them. Ask stores a request, WaitingFor selects
 * those addressed to a user, and Decide settles one, whether the user answers it or a timer does
 * so for a bot. On agreement Decide calls Befriend, which writes the friendship into both users'
 * lists; Remove takes it out of both. The inbox is told of new and settled requests so that its
 * counters keep up, and it serves the plain messages that share a route with the friend requests.
 */
#include "practice_server/messages/inbox.h"
#include "practice_server/records/figures.h"
#include "practice_server/records/history.h"

namespace practice {
namespace {

// The pointers lead into the world's user map, whose entries are not removed, so a request may
// wait for any length of time.
struct FriendRequest {
  std::string id;
  User* from = nullptr;
  User* to = nullptr;
  std::string note;
  UnixMs sentAt = 0;
};

Json RequestRow(const FriendRequest& request) {
  return {{"id", request.id},
          {"title", fmt::format("{} 请求加您为好友", request.from->name)},
          {"msg", request.note},
          {"userIcon", request.from->head},
          {"time", ShortDateText(request.sentAt)}};
}

Json PlayerRow(const User* user) {
  return {{"playerID", user->id}, {"playerName", user->name}, {"playerURL", user->head}};
}

// Friendships and the requests that lead to them, starting with seed/friends.json.
class Friends : public Topic {
 public:
  explicit Friends(World& world) : Topic(world), inbox(world.Get<Inbox>()) {
    for (const Json& entry : LoadSeed("friends")) Seed(entry);
    On("g/QDGetFriendList", &Friends::List);
    On("g/QDGetFriendDetail", &Friends::Describe);
    On("g/QDDeleteFriend", &Friends::Remove);
    On("g/QDSearchPlayer", &Friends::Search);
    On("g/QDAddFriend", &Friends::Ask);
    On("g/QDGetMessage", &Friends::ListMessages);
    On("g/QDIsAgree", &Friends::Answer);
    inbox.counting.Listen([this](const User& user, Counters& counters) {
      // Adds to the count of messages, which other listeners may also raise.
      counters.messages += WaitingFor(user).size();
    });
  }

 private:
  void Seed(const Json& entry) {
    User& user = world.users.Get(entry.at("user").get<std::string>());
    // A friendship is written for both sides at once, so the seed should name each pair under one
    // of the two users; naming it under both would enter it twice.
    for (User* other : world.users.Listed(entry.value("friends", ""))) Befriend(user, *other);
    Duration age = 0min;
    for (const Json& request : entry.value("requests", Json::array())) {
      // Each further request is 317 minutes older: the first was sent 317 minutes ago, the second
      // 634. Appending them therefore keeps each user's requests newest first.
      requests.push_back({NextId(), &world.users.Get(request.at("from").get<std::string>()), &user,
                          request.at("note"), world.clock.Ago(age += 317min)});
    }
  }

  void List(Request& request) {
    const Page page = request.PageAt(0);
    // Looking up a user without friends creates an empty list, so nobody needs to be entered
    // beforehand.
    const std::vector<User*>& own = friends[&request.Sender()];
    request.Reply({{"friends", page.Rows(own, PlayerRow)}, {"allPage", page.Count(own.size())}});
  }

  void Describe(Request& request) {
    const User& other = FriendIn(request);
    const Figures figures(other, world.Get<History>().GamesOf(other));
    // Starts from the row that the lists use and adds the detail fields to it.
    Json values = PlayerRow(&other);
    values.update({{"id", other.id},
                   {"signature", other.signature},
                   {"sex", other.sex},
                   {"count", std::to_string(figures.games)},
                   {"shoucount", std::to_string(figures.hands)},
                   {"ruchi", figures.EntryRate()},
                   {"ruchiWin", figures.EntryWinRate()},
                   {"tanPai", figures.ShowdownRate()}});
    request.Reply(values);
  }

  void Remove(Request& request) {
    User& other = FriendIn(request);
    // Both lists must lose their entry, because AreFriends looks at one side and has to give the
    // same answer from either.
    std::erase(friends[&request.Sender()], &other);
    std::erase(friends[&other], &request.Sender());
    request.Reply({{"message", "已删除好友"}});
  }

  void Search(Request& request) {
    const User& user = request.Sender();
    const bool amongEveryone = request.Text(0) == "2";
    const std::string wanted = Trim(request.Text(1));
    Json rows = Json::array();
    for (const User* other : amongEveryone ? world.users.All() : friends[&user]) {
      // Leaves out the searcher, and an empty search finds nobody instead of listing everyone.
      if (other == &user || wanted.empty() || !other->Matches(wanted)) continue;
      // emplace_back returns the row just added, which then gets its friendship mark. It matters
      // in the search among everyone, where friends and strangers mix.
      rows.emplace_back(PlayerRow(other))["isFriend"] = Flag(AreFriends(user, *other));
    }
    request.Reply({{"type", request.Text(0)}, {"friends", rows}});
  }

  void Ask(Request& request) {
    User& user = request.Sender();
    User& other = world.users.Get(request.Text(0));
    const std::string note = Trim(request.Text(1));
    Require(&other != &user, "不能添加自己为好友");
    Require(!AreFriends(user, other), "该玩家已经是您的好友");
    Require(TextLength(note) <= 20, "超出字数限制");
    // Refuses a second request while the first still waits. One in the opposite direction doesn't
    // count here: if B has asked A, A may still ask B, and Decide settles the pair.
    Require(std::ranges::count(WaitingFor(other), &user, &FriendRequest::from) == 0,
            "已发送过好友请求，请等待对方处理");
    const std::string id = NextId();
    // Goes to the front to keep the newest first.
    requests.insert(requests.begin(), {id, &user, &other, note, world.clock.Now()});
    request.Reply({{"message", "好友请求已发送"}});
    inbox.PushCounters(other, Alert::kFriendRequest);
    // The timer holds the request's id and not a pointer, since requests move or vanish as the
    // vector changes. If the request is gone by then, Decide returns false and nothing happens.
    if (other.isBot)
      world.clock.After(kBotAnswerDelay, [this, id, &other] { Decide(other, id, true); });
  }

  // One route serves two tabs: the friend requests ("2") and the plain messages.
  void ListMessages(Request& request) {
    const Page page = request.PageAt(1);
    if (request.Text(0) != "2") return inbox.Read(request, page);
    const std::vector<FriendRequest> waiting = WaitingFor(request.Sender());
    request.Reply({{"type", "2"},
                   {"msglist", page.Rows(waiting, RequestRow)},
                   {"allPage", page.Count(waiting.size())}});
  }

  void Answer(Request& request) {
    const bool agreed = request.Switch(1);
    // Decide makes the change and the refusal covers its failure, so a second answer to the same
    // request gets an error and no second friendship.
    Require(Decide(request.Sender(), request.Text(0), agreed), "该请求已被处理");
    request.Reply({{"message", agreed ? "已添加为好友" : "已拒绝该请求"}});
  }

  // False when no such request waits for the user.
  bool Decide(User& user, const std::string& id, bool agreed) {
    const auto found = std::ranges::find(requests, id, &FriendRequest::id);
    // The id alone isn't enough: the request must be addressed to this user, so one user can't
    // answer for another.
    if (found == requests.end() || found->to != &user) return false;
    // Taken before the erase, after which the iterator is no longer valid. The reference is to the
    // user, not to the request, so it survives.
    User& asker = *found->from;
    requests.erase(found);
    // A refusal leaves an opposite request waiting. On agreement it has to go, or agreeing to it
    // later would make Befriend list the pair twice.
    if (agreed) {
      // A request in the other direction is settled too.
      std::erase_if(requests,
                    [&](auto& other) { return other.from == &user && other.to == &asker; });
      Befriend(user, asker);
    }
    // Comes after the erase, so the settled request is no longer counted.
    inbox.PushCounters(user);
    inbox.Post(asker, fmt::format("{} {}了您的好友请求", user.name, agreed ? "同意" : "拒绝"),
               user.head);
    return true;
  }

  // Puts each at the front of the other's list without looking for an existing entry; callers make
  // sure that the two aren't friends yet.
  void Befriend(User& one, User& other) {
    friends[&one].insert(friends[&one].begin(), &other);
    friends[&other].insert(friends[&other].begin(), &one);
  }

  bool AreFriends(const User& one, const User& other) {
    return std::ranges::count(friends[&one], &other) > 0;
  }

  // Refuses both an unknown id and a player who isn't a friend, so Describe and Remove can use the
  // result without further checks.
  User& FriendIn(const Request& request) {
    User& other = world.users.Get(request.Text(0));
    Require(AreFriends(request.Sender(), other), "该玩家不是您的好友");
    return other;
  }

  std::vector<FriendRequest> WaitingFor(const User& user) const {
    // Works on a copy, so the result stays valid while requests changes, and it keeps the
    // newest-first order. The price is copying the whole list on each call.
    std::vector<FriendRequest> waiting = requests;
    std::erase_if(waiting, [&](const FriendRequest& request) { return request.to != &user; });
    return waiting;
  }

  // Seeded and new requests draw from the same counter, so ids don't repeat during a run; the
  // first is "7001".
  std::string NextId() { return std::to_string(nextId++); }

  Inbox& inbox;
  // Both with the newest first.
  std::map<const User*, std::vector<User*>> friends;
  std::vector<FriendRequest> requests;
  int nextId = 7001;
};

const RegisterTopic<Friends> registration;

}  // namespace
}  // namespace practice
