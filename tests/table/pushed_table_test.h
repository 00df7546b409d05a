#pragma once

#include "engine/base/strings.h"
#include "support/table_test.h"
#include "table/game_ui_manager.h"

namespace quorvel {

// The table screen with the test as its dealer.
class PushedTableTest : public ClientTest {
 protected:
  void OpenTable(std::string_view changes = "{}") {
    EnterScene("Game");
    PushRoom(changes);
    Receive("g/vmSendtoal", R"({"success":"1"})");
    server.TakeSent();
  }

  // A running nine-seat Hold'em room, but for the keys of `changes`.
  void PushRoom(std::string_view changes) {
    Reply room = Reply::Parse(R"({"xiaomang":"5","damang":"10","MinCoin":"1","MaxCoin":"4",
        "serviceMoney":"","needShowJiFenPai":"0","gameType":"0","delayMoney":"2","roomPlaycount":"9",
        "roomName":"周五夜局","clubName":"","roomId":"800001","isInsurance":"0","time":"5400",
        "roomState":"1","showBtnOrTips":"2"})");
    const Reply changed = Reply::Parse(changes);
    for (const std::string& key : changed.Keys()) room = room.With(key, changed[key]);
    Receive("<vmRinfoNotify>", room.ToJson());
  }

  static std::string Player(int seat, std::string_view name, int chips = 1000) {
    return fmt::format(
        R"({{"netID":"{0}","id":"{1}","playName":"{1}","headURL":"sys_head_{2:02}","playCoin":"{3}"}})",
        seat, name, seat * 2 + 1, chips);
  }

  void PushSnapshot(int ownSeat, const std::vector<std::string>& players) {
    Receive("<VMDesktopPlayerInfo>", fmt::format(R"({{"MyOwnnetID":"{}","playinfoList":[{}]}})",
                                                 ownSeat, Join(players, ",")));
  }

  void PushAction(int seat, int code, int bet, int chipsLeft, bool keepsCards = false) {
    Receive("<VMSomeOneXiaZhu>",
            fmt::format(R"({{"netID":"{}","opratorMode":"{}","zhuma":"{}","leftMoney":"{}",
                "isQiPaiAndShowPai":"{:d}","zhuatou":"0"}})",
                        seat, code, bet, chipsLeft, keepsCards));
  }

  static Ref<Node> At(std::string_view path) { return GameUIManager::GetSingleton()->Child(path); }
  bool Shows(int seat, std::string_view part) const {
    return At("playerHead" + SeatPart(seat, part))->IsActive();
  }
};

}  // namespace quorvel
