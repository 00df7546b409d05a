#include "practice_server/table/buy_in_requests.h"

namespace practice {
namespace {

using State = BuyInRequest::State;

const RegisterTopic<BuyInRequests> registration;

}  // namespace

BuyInRequests::BuyInRequests(World& world) : Topic(world) {
  On("g/QDIsAgreeJoinPai", &BuyInRequests::Answer);
}

const BuyInRequest& BuyInRequests::Add(BuyInRequest request) {
  request.id = std::to_string(requests.size() + 1);
  const BuyInRequest& added = requests.emplace_back(std::move(request));
  changed(added);
  return added;
}

void BuyInRequests::Resolve(std::string_view id, State outcome) {
  const auto found = std::ranges::find(requests, id, &BuyInRequest::id);
  if (found == requests.end() || found->state != State::kPending) return;
  found->state = outcome;
  changed(*found);
}

void BuyInRequests::Answer(Request& request) {
  const auto found = std::ranges::find(requests, request.Text(0), &BuyInRequest::id);
  const bool agreed = request.Switch(1);
  Require(found != requests.end() && found->owner == &request.Sender(), "该申请不存在");
  Require(found->state == State::kPending, "该申请已处理或已超时");
  Resolve(found->id, agreed ? State::kApproved : State::kRefused);
  request.Reply({{"message", agreed ? "已同意带入" : "已拒绝带入"}});
}

}  // namespace practice
