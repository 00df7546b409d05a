#include "practice_server/table/hand_history.h"

#include "practice_server/table/replay.h"

namespace practice {
namespace {

const RegisterTopic<HandHistory> registration;

}  // namespace

HandHistory::HandHistory(World& world) : Topic(world) {
  On("g/gameReview", &HandHistory::OfferReplay);
  OnPage("/hands/*", &HandHistory::ServeReplay);
}

void HandHistory::OfferReplay(Request& request) {
  const poker::HandRecord* hand = hands.Find(request.Int(0));
  Require(hand, "该手牌记录不存在");
  const std::string path = "/hands/" + SecretText(24) + ".txt";
  downloadsByPath[path] = {hand, request.Sender().id};
  request.Reply({{"url", world.web.Url(path)}});
}

WebResponse HandHistory::ServeReplay(const WebRequest& request) {
  const auto found = downloadsByPath.find(request.path);
  Require(found != downloadsByPath.end(), "该手牌记录不存在");
  std::string text;
  for (const TablePush& push : ReplayOf(*found->second.hand, found->second.viewerId)) {
    text += Json{{"m", push.route}, {"a", push.values}}.dump() + '\n';
  }
  return {.body = text, .contentType = "text/plain; charset=utf-8"};
}

}  // namespace practice
