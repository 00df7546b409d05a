#include "practice_server/table/tables.h"

namespace practice {
namespace {

using poker::Move;

// "1" asks the client to warn that standing up folds the hand.
void WarnBeforeStanding(Request& request, TablePlace place) {
  const LiveHand* hand = place.table.CurrentHand();
  request.Reply({{"success", Flag(hand && hand->CanForfeit(place.visitor))}});
}

void StandUp(Request& request, TablePlace place) {
  Require(place.visitor.IsSeated(), "您还没有坐下");
  place.table.StandUp(place.visitor);
  request.Reply({{"message", place.visitor.IsSeated() ? "本手结束后为您站起" : "已站起围观"}});
}

void SetTrustee(Request& request, TablePlace place) {
  const bool on = request.Text(0) == "true" || request.Text(0) == "1";
  Require(place.visitor.IsSeated(), "您还没有坐下");
  Require(!place.visitor.keepsSeat, "留座中不能托管");
  request.Reply();
  place.table.SetTrustee(place.visitor, on);
}

void Return(Request& request, TablePlace place) {
  request.Reply();
  place.table.Return(place.visitor);
}

void CancelTopUp(Request& request, TablePlace place) {
  request.Reply();
  if (place.table.IsBroke(place.visitor) && !place.visitor.application) {
    place.table.Unseat(place.visitor, "记分牌不足，已为您站起");
  }
}

void Bet(Request& request, TablePlace place) {
  constexpr Move::Kind kKinds[] = {Move::kRaise, Move::kCall, Move::kAllIn};
  Move move{kKinds[request.Int(0, 0, 2)]};
  if (move.kind == Move::kRaise) move.amount = request.Number(1);
  place.Hand().Play(request, place.visitor, move);
}

void ChoosePreAction(Request& request, TablePlace place) {
  if (!place.table.CurrentHand()) return request.Reply();
  place.Hand().ChoosePreAction(request, place.visitor);
}

void ListOdds(Request& request) {
  const auto game = static_cast<poker::Game>(request.Int(0, 0, 2));
  Json list = Json::array();
  for (int outs = 1; outs <= poker::kMostInsurableOuts; ++outs) {
    list.push_back(
        {{"outs", std::to_string(outs)}, {"odds", poker::OddsText(poker::OddsTenths(game, outs))}});
  }
  request.Reply({{"oddsList", list}});
}

// What a player asks of a table: seats, chips, moves and insurance.
class PlayRoutes : public TableTopic {
 public:
  explicit PlayRoutes(World& world) : TableTopic(world) {
    OnSeat("g/VMDesktopPlayerSitdownRequest", &Table::SitDown);
    OnSeat("g/VMAddCoin", &Table::TopUp);
    OnSeat("g/startUpKeeySeat", &Table::KeepSeat);
    OnTable("g/cancelAddMoney", CancelTopUp);
    OnTable("g/VMDesktopPlayerCanObRequest", WarnBeforeStanding);
    OnTable("g/VMDesktopPlayerObRequest", StandUp);
    OnTable("g/VMDesktopPlayerReturnRequest", Return);
    OnTable("g/tuoGuan", SetTrustee);

    OnMove("g/VMFold", Move::kFold);
    OnMove("g/VMCheck", Move::kCheck);
    OnTable("g/VMJiaZhuGengzhu", Bet);
    OnTable("g/VMFoldPass", ChoosePreAction);
    OnHand("g/VMAddColdTime", &LiveHand::AddTime);
    OnHand("g/showLeftCards", &LiveHand::RevealBoard);

    OnInsurance("g/QDGetInsuranceInitData", &InsuranceDesk::Describe);
    OnInsurance("g/QDGetBaoBenDengLi", &InsuranceDesk::Quote);
    OnInsurance("g/QDSyncInsurance", &InsuranceDesk::Mirror);
    OnInsurance("g/QDBuyInsurance", &InsuranceDesk::Buy);
    OnInsurance("g/QDCancelInsurance", &InsuranceDesk::Decline);
    OnInsurance("g/QDBuyInsuranceAddTime", &InsuranceDesk::AddTime);
    world.On("g/getInsurancePeiLv", ListOdds);
  }

 private:
  void OnSeat(std::string route, void (Table::*handler)(Request&, Visitor&)) {
    OnTable(std::move(route), [handler](Request& request, TablePlace place) {
      (place.table.*handler)(request, place.visitor);
    });
  }
  void OnHand(std::string route, void (LiveHand::*handler)(Request&, Visitor&)) {
    OnTable(std::move(route), [handler](Request& request, TablePlace place) {
      (place.Hand().*handler)(request, place.visitor);
    });
  }
  void OnMove(std::string route, Move::Kind kind) {
    OnTable(std::move(route), [kind](Request& request, TablePlace place) {
      place.Hand().Play(request, place.visitor, {kind});
    });
  }
  void OnInsurance(std::string route, std::function<void(InsuranceDesk&, Request&)> handler) {
    OnTable(std::move(route), [handler](Request& request, TablePlace place) {
      handler(place.Hand().Insurance(), request);
    });
  }
};

const RegisterTopic<PlayRoutes> registration;

}  // namespace
}  // namespace practice
