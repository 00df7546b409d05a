#include "practice_server/table/insurance_desk.h"

#include "practice_server/core/text.h"
#include "practice_server/poker/bot.h"

namespace practice {
namespace {

using poker::CardsText;
using std::to_string;
using Verdict = poker::InsuranceOffer::Verdict;

constexpr Duration kDecisionTime = 30s;
constexpr Duration kBotDecisionTime = 6s;
constexpr Duration kToastTime = 1200ms;
constexpr Duration kNoticeTime = 2600ms;

enum class Tip { kNoRisk = 2, kSharedLead, kDeclined, kUnboughtOut, kStillAhead };

TablePush TipPush(Tip tip) {
  return {"<InsuranceTip>", {{"type", to_string(static_cast<int>(tip))}}};
}

Json OutsList(const poker::Cards& outs) {
  Json list = Json::array();
  for (poker::Card card : outs) list.push_back({{"fanChao", to_string(card)}});
  return list;
}

// The client's slider may rest between whole numbers.
int64_t WholePart(const std::string& text) {
  return ParseNumber(text.substr(0, text.find('.'))).value_or(0);
}

}  // namespace

void InsuranceDesk::Open(std::function<void()> done) {
  dealOn = std::move(done);
  offer = poker::AssessInsurance(hand);
  if (offer.verdict != Verdict::kOffered) {
    if (offer.verdict == Verdict::kNoOuts) roster.Broadcast(TipPush(Tip::kNoRisk));
    if (offer.verdict == Verdict::kSharedLead) roster.Broadcast(TipPush(Tip::kSharedLead));
    return Close(kToastTime);
  }
  Visitor& leader = *roster.At(offer.seat);
  if (leader.IsAbsent()) {
    roster.Broadcast(TipPush(Tip::kDeclined));
    return Close(kToastTime);
  }
  buyer = &leader;
  timer.Start(kDecisionTime + kCountdownGrace, [this] { GiveUp(nullptr); });
  for (const Visitor& visitor : roster.All()) ShowTo(visitor);
  if (leader.user.isBot) LetBotDecide();
}

void InsuranceDesk::ShowTo(const Visitor& visitor) const {
  if (!buyer) return;
  if (&visitor == buyer) return visitor.Send({"<Insurance>", OfferValues()});
  visitor.Send(
      {"<LookInsurance>",
       {{"url", buyer->user.head}, {"name", buyer->user.name}, {"time", SecondsText(TimeLeft())}}});
  if (!lastChoice) return;
  TablePush choice = *lastChoice;
  choice.values["timer"] = SecondsText(TimeLeft());
  visitor.Send(choice);
}

Duration InsuranceDesk::TimeLeft() const {
  // A bot decides early, but its clock is shown like anybody's.
  const bool early = buyer->user.isBot && lastChoice;
  return early ? timer.Remaining() + kDecisionTime - kBotDecisionTime
               : timer.Remaining() - kCountdownGrace;
}

Json InsuranceDesk::OfferValues() const {
  const poker::HandRecord& record = hand.Record();
  Json trailing = Json::array();
  for (const auto& [seat, outs] : offer.outsByTrailingSeat) {
    const poker::HandPlayer& player = record.PlayerAt(seat);
    trailing.push_back(
        {{"pai", CardsText(player.hole)}, {"name", player.name}, {"fanChaoPai", to_string(outs)}});
  }
  const auto quote = poker::QuoteInsurance(offer, static_cast<int>(offer.AllOuts().size()));
  return {{"canSelectOuts", true},
          {"little", to_string(timePrice)},
          {"diChi", to_string(offer.pot)},
          {"min", "1"},
          {"max", to_string(quote.maxPremium)},
          {"time", SecondsText(TimeLeft())},
          {"publicPai", CardsText(record.board)},
          {"myPai", CardsText(record.PlayerAt(offer.seat).hole)},
          {"failplayers", trailing},
          {"fanChaos", OutsList(offer.overtakeOuts)},
          {"zhuiPings", OutsList(offer.tieOuts)}};
}

void InsuranceDesk::ShowChoice(Json choice) {
  lastChoice = TablePush{"<SyncInsurance>", std::move(choice)};
  roster.Broadcast(*lastChoice, buyer);
}

void InsuranceDesk::LetBotDecide() {
  const poker::InsuranceRecord policy = poker::BotPolicy(offer);
  ShowChoice({{"pai", "-1"},
              {"add", to_string(policy.premium)},
              {"peifu", to_string(policy.payout)},
              {"toubao", to_string(policy.premium)},
              {"odds", poker::OddsText(policy.oddsTenths)},
              {"timer", SecondsText(kDecisionTime)}});
  timer.Start(kBotDecisionTime, [this, policy] { Sell(policy); });
}

void InsuranceDesk::Sell(const poker::InsuranceRecord& policy) {
  hand.Insure(policy);
  roster.Broadcast({"<InsuranceLater>",
                    {{"count", to_string(policy.boughtOuts.size())},
                     {"toubaoe", to_string(policy.premium)},
                     {"odds", to_string(policy.payout)}}},
                   buyer);
  buyer->Toast(fmt::format("已投保{}，预计赔付{}", policy.premium, policy.payout));
  Close(kNoticeTime);
}

void InsuranceDesk::GiveUp(const Visitor* alreadyClosed) {
  roster.Broadcast({"<cancelInsurance>"}, alreadyClosed);
  roster.Broadcast(TipPush(Tip::kDeclined));
  Close(kToastTime);
}

void InsuranceDesk::Close(Duration pause) {
  buyer = nullptr;
  lastChoice.reset();
  timer.Start(pause, dealOn);
}

bool InsuranceDesk::AnnounceOutcome() const {
  const poker::HandRecord& record = hand.Record();
  if (record.insurance.empty()) return false;
  const poker::InsuranceRecord& policy = record.insurance.back();
  if (static_cast<int>(policy.street) + 1 != static_cast<int>(hand.CurrentStreet())) return false;
  const bool outCame = poker::Holds(policy.outs, record.board.back());
  roster.Broadcast(policy.hit ? pushes::InsurancePaid(record, policy)
                              : TipPush(outCame ? Tip::kUnboughtOut : Tip::kStillAhead));
  return true;
}

bool InsuranceDesk::AnnouncePremiums() const {
  bool announced = false;
  for (const poker::HandPlayer& player : hand.Record().players) {
    Chips premiums = 0;
    for (const poker::InsuranceRecord& policy : hand.Record().insurance) {
      if (policy.seat == player.seat && !policy.hit) premiums += policy.premium;
    }
    if (premiums == 0 || player.won == 0) continue;
    roster.Broadcast({"<InsuranceTip>",
                      {{"type", "1"},
                       {"url", player.avatar},
                       {"name", player.name},
                       {"dichi", to_string(player.won)},
                       {"baofei", to_string(premiums)}}});
    announced = true;
  }
  return announced;
}

void InsuranceDesk::RequireBuyer(const Request& request) const {
  Require(buyer && &buyer->user == &request.Sender(), "当前无法购买保险");
}

void InsuranceDesk::Describe(Request& request) const {
  Require(buyer, "保险购买已结束");
  request.Reply(OfferValues());
}

void InsuranceDesk::Quote(Request& request) const {
  RequireBuyer(request);
  const int offered = static_cast<int>(offer.AllOuts().size());
  const int outs = request.Int(0, 0, offered);
  const poker::InsuranceQuote quote = poker::QuoteInsurance(offer, outs);
  // With nothing to insure the slider keeps the offer's range.
  const Chips most =
      quote.maxPremium > 0 ? quote.maxPremium : poker::QuoteInsurance(offer, offered).maxPremium;
  request.Reply({{"baoBen", to_string(quote.breakEven.value_or(-1))},
                 {"dengLi", to_string(quote.equalProfit.value_or(-1))},
                 {"odds", poker::OddsText(quote.oddsTenths)},
                 {"max", to_string(most)}});
}

void InsuranceDesk::Mirror(Request& request) {
  // A report that crosses the end of the offer is dropped without a fuss.
  if (buyer) {
    RequireBuyer(request);
    ShowChoice({{"pai", request.Text(0)},
                {"add", request.Text(1)},
                {"peifu", request.Text(2)},
                {"toubao", request.Text(3)},
                {"odds", request.Text(4)},
                {"timer", request.Text(5)}});
  }
  request.Reply();
}

void InsuranceDesk::Buy(Request& request) {
  RequireBuyer(request);
  poker::Cards outs;
  for (const std::string& code : Split(request.Text(0))) {
    outs.push_back(static_cast<poker::Card>(WholePart(code)));
  }
  const auto policy = poker::WritePolicy(offer, outs, WholePart(request.Text(1)));
  Require(policy.has_value(), "投保额或所选的牌无效");
  request.Reply({{"message", "投保成功"}});
  Sell(*policy);
}

void InsuranceDesk::Decline(Request& request) {
  RequireBuyer(request);
  request.Reply();
  GiveUp(buyer);
}

void InsuranceDesk::AddTime(Request& request) {
  RequireBuyer(request);
  buyer->user.PayDiamonds(timePrice);
  timePrice = std::min(2 * timePrice, kHighestExtraTimePrice);
  timer.Extend(kExtraTime);
  request.Reply({{"message", fmt::format("已延时{}秒", kExtraTime.count())},
                 {"time", SecondsText(TimeLeft())},
                 {"delayMoney", to_string(timePrice)}});
}

}  // namespace practice
