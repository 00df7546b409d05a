#include "practice_server/messages/inbox.h"

namespace practice {
namespace {

const RegisterTopic<Inbox> registration;

}  // namespace

Inbox::Inbox(World& world) : Topic(world) {
  for (const Json& entry : LoadSeed("inbox")) {
    Box& box = boxes[entry.at("to").get<std::string>()];
    const Duration age = 1min * entry.at("minutesAgo").get<int>();
    box.messages.push_back({entry.at("title"), entry.at("icon"), world.clock.Ago(age)});
    if (age < 24h) ++box.unread;
  }
  world.signedIn.Listen([this](User& user) { PushCounters(user); });
}

void Inbox::Post(const User& user, std::string title, std::string icon) {
  Box& box = boxes[user.id];
  box.messages.insert(box.messages.begin(), {std::move(title), std::move(icon), world.clock.Now()});
  ++box.unread;
  PushCounters(user, Alert::kMessage);
}

void Inbox::PushCounters(const User& user, Alert alert) {
  if (!user.IsOnline()) return;
  Counters counters{.messages = boxes[user.id].unread};
  counting(user, counters);
  user.Push("<QDGetRealTimeMessage>", {{"count", std::to_string(counters.messages)},
                                       {"paiCount", std::to_string(counters.buyIns)},
                                       {"type", std::to_string(static_cast<int>(alert))}});
}

void Inbox::Read(const Request& request, Page page) {
  Box& box = boxes[request.Sender().id];
  const auto toRow = [](const Message& message) {
    return Json{{"title", message.title},
                {"userIcon", message.icon},
                {"time", ShortDateText(message.sentAt)}};
  };
  request.Reply({{"type", "3"},
                 {"msglist", page.Rows(box.messages, toRow)},
                 {"allPage", page.Count(box.messages.size())}});
  if (std::exchange(box.unread, 0) > 0) PushCounters(request.Sender());
}

}  // namespace practice
