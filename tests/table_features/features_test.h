#pragma once

#include <fmt/core.h>

#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "support/client_test.h"

namespace quorvel {

using testing::ElementsAre;
using testing::IsEmpty;

// A table with blinds 10/20 whose server the test plays.
class FeaturesTest : public ClientTest {
 protected:
  FeaturesTest() {
    Platform::Preferences().SetInt("qv_ins_guide_seen", 1);
    EnterTable();
  }

  void EnterTable() {
    EnterScene("Game");
    ReceiveRoom();
    Receive("g/vmSendtoal", R"({"success":"1"})");
    server.TakeSent();
  }

  void ReceiveRoom(int gameType = 0, int playMode = 0) {
    Receive("<vmRinfoNotify>",
            fmt::format(R"({{"xiaomang":"10","damang":"20","MinCoin":"1","MaxCoin":"4",
                "serviceMoney":"0","needShowJiFenPai":"1","gameType":"{}","roomPlaycount":"6",
                "playMode":"{}","roomName":"周五夜局","clubName":"","roomId":"600001",
                "isInsurance":"1","time":"7200","roomState":"1","showBtnOrTips":"2"}})",
                        gameType, playMode));
  }

  // Two overtake outs and one tie out, for 20 seconds.
  static std::string Offer(bool canSelectOuts = true) {
    return fmt::format(R"({{"success":"1","canSelectOuts":{},"little":"2","diChi":"2400",
        "min":"10","max":"400","time":"20","publicPai":"202|307|409","myPai":"114|414",
        "failplayers":[{{"pai":"113|413","name":"老周","fanChaoPai":"2"}}],
        "fanChaos":[{{"fanChao":"213"}},{{"fanChao":"313"}}],"zhuiPings":[{{"fanChao":"105"}}]}})",
                       canSelectOuts);
  }

  std::vector<std::string> SentBy(std::string_view target) {
    server.TakeSent();
    Tap(target);
    return server.TakeSent();
  }

  // The codes of the cards that show at or below the target; a back reads "99".
  std::vector<std::string> CardsAt(const Ref<Node>& target) const {
    std::vector<std::string> codes;
    for (const Ref<Image>& image : target->GetAllInChildren<Image>()) {
      const std::string name = image->GetSprite() ? image->GetSprite().Name() : "";
      if (!image->IsActive()) continue;
      if (name.find("card_back") != std::string::npos) codes.push_back("99");
      if (name.find("poker_") != std::string::npos) codes.push_back(name.substr(name.size() - 3));
    }
    return codes;
  }
};

}  // namespace quorvel
