#pragma once

#include <map>
#include <string>
#include <vector>

#include "practice_server/core/world.h"

namespace practice {

// How long a bot takes to accept a friend or a new member.
inline constexpr Duration kBotAnswerDelay = 10s;

// The "type" of a counter push. The client sounds for all but kNone.
enum class Alert { kNone, kClubRequest, kFriendRequest, kMessage, kBuyInRequest, kNotice };

// The two numbers on the messages tab.
struct Counters {
  size_t messages = 0;
  size_t buyIns = 0;
};

// Each user's plain messages, and the counters of everything that waits for them.
class Inbox : public Topic {
 public:
  explicit Inbox(World& world);

  // Pushes the counters too.
  void Post(const User& user, std::string title, std::string icon);
  // Call it whenever something starts or stops waiting for the user.
  void PushCounters(const User& user, Alert alert = Alert::kNone);
  // Answers with a page of the sender's messages, which all count as read from then on.
  void Read(const Request& request, Page page);

  // Listeners add what waits for the user in their topic.
  Event<const User&, Counters&> counting;

 private:
  struct Message {
    std::string title;
    std::string icon;
    UnixMs sentAt = 0;
  };
  struct Box {
    std::vector<Message> messages;  // The newest first.
    size_t unread = 0;
  };

  std::map<std::string, Box> boxes;  // By user id.
};

}  // namespace practice
