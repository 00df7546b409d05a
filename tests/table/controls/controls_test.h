#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/client_test.h"

namespace quorvel {

using testing::ElementsAre;
using testing::IsEmpty;

// A table of six with blinds 5/10, whose server the test plays. The user watches at first.
class ControlsTest : public ClientTest {
 protected:
  ControlsTest() {
    EnterScene("Game");
    ReceiveRoom();
    ReceiveSeats(-1);
    Receive("g/vmSendtoal", R"({"success":"1"})");
    server.TakeSent();
  }

  void ReceiveRoom(std::string_view playMode = "0", std::string_view showBtnOrTips = "2") {
    Receive("<vmRinfoNotify>",
            fmt::format(R"({{"xiaomang":"5","damang":"10","MinCoin":"1","MaxCoin":"4",
                "serviceMoney":"0.5","needShowJiFenPai":"1","gameType":"0","delayMoney":"2",
                "roomPlaycount":"6","playMode":"{}","roomName":"周五夜局","clubName":"",
                "roomId":"600001","isInsurance":"0","time":"7200","roomState":"1",
                "showBtnOrTips":"{}"}})",
                        playMode, showBtnOrTips));
  }

  // Seats 0 and 1 are taken.
  void ReceiveSeats(int ownSeat) {
    Receive("<VMDesktopPlayerInfo>", fmt::format(R"({{"MyOwnnetID":"{}","playinfoList":[
        {{"netID":"0","id":"100001","playName":"小荷","headURL":"sys_head_01","playCoin":"1500"}},
        {{"netID":"1","id":"100002","playName":"老周","headURL":"sys_head_02","playCoin":"980"}}]}})",
                                                 ownSeat));
    Wait(0.4);
  }

  void TapInMenu(std::string_view entry) {
    Tap("/SystemBtn");
    Tap(entry);
  }

  // The one request that the tap sends, or the empty text.
  std::string SentBy(std::string_view target) {
    server.TakeSent();
    Tap(target);
    const std::vector<std::string> sent = server.TakeSent();
    EXPECT_LE(sent.size(), 1u) << target;
    return sent.empty() ? "" : sent.front();
  }

  void DismissDialog() {
    Tap("/PopupCommon/Buttons/SureBtn");
    Wait(0.4);
  }
};

}  // namespace quorvel
