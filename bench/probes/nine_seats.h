// A nine-seat table mid-hand, pushed to the real client as the server would push it.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/net/message_control.h"
#include "core/net/net_mngr.h"
#include "core/shell/static_function.h"
#include "engine/base/strings.h"
#include "engine/engine.h"

namespace quorvel {

inline constexpr int kSeats = 9;
// The server is the probe itself: requests go nowhere, and pushes are queued as if they came.
class NoConnection : public Connection {
  void CreateReceiveThread() override {}
  bool _sendString(std::string, std::string) override { return true; }
  bool _sendMsg(std::string_view, const Arguments&, std::string) override { return true; }
  float GetLatency() const override { return 20; }
};

inline void Pass(double seconds) {
  for (const double end = Clock::Now() + seconds; Clock::Now() < end;) Engine::Get().Step();
}

// Handled at the next fixed step, as one from the server is.
inline void Push(std::string_view route, std::string_view json = "{}") {
  NetMngr::regidReview(Message::Of(route, Reply::Parse(json)));
  Pass(0.05);
}

inline void SitDown() {
  StaticFunction::ChangeScene("Game");
  Pass(0.5);
  Push("<vmRinfoNotify>", R"({"xiaomang":"5","damang":"10","MinCoin":"1","MaxCoin":"4",
      "serviceMoney":"","needShowJiFenPai":"0","gameType":"0","delayMoney":"2","roomPlaycount":"9",
      "roomName":"周五夜局","clubName":"","roomId":"800001","isInsurance":"0","time":"5400",
      "roomState":"1","showBtnOrTips":"2"})");
  Push("g/vmSendtoal", R"({"success":"1"})");
  std::vector<std::string> players;
  for (int seat = 0; seat < kSeats; ++seat) {
    players.push_back(fmt::format(
        R"({{"netID":"{0}","id":"{0}","playName":"第{0}位玩家","headURL":"sys_head_{1:02}",
            "playCoin":"8888888"}})",
        seat, seat * 2 + 1));
  }
  Push("<VMDesktopPlayerInfo>",
       fmt::format(R"({{"MyOwnnetID":"0","playinfoList":[{}]}})", Join(players, ",")));
}

inline void Deal() {
  Push("<VMStartGameNotify>", R"({"cards":"114|210","netID":"0|1|2|3|4|5|6|7|8"})");
  Pass(3);
}

// The own countdown ring runs for that many seconds.
inline void OwnTurn(int seconds = 15) {
  Push("<VMSomeOneTurn>", fmt::format(R"({{"netID":0,"qipaiTime":{},"jiazhu":"2000000|6000000",
      "genzhu":"1000000","showAllin":"0","onDichi":"6000000"}})",
                                      seconds));
}

}  // namespace quorvel
