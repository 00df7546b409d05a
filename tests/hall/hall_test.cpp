#include "core/shell/static_data.h"
#include "engine/platform/platform.h"
#include "support/client_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using HallTest = ClientTest;

TEST_F(HallTest, OpensOnTheGameListWithTheStoredSwitches) {
  Platform::Preferences().SetInt("isMusic", 0);
  EnterScene("Main");
  EXPECT_THAT(server.TakeSent(),
              ElementsAre(R"(g/QDGetUpdatePar ["4"])", "a/QDGetEntertainmentTables []",
                          "a/QDGetGameInfo [1,10]"));
  EXPECT_TRUE(Sees("新手练习桌"));
  EXPECT_FALSE(StaticData::isMusic);
  EXPECT_TRUE(StaticData::isVibrate);
}

TEST_F(HallTest, JoinsATableByItsNumber) {
  EnterScene("Main");
  Tap("快速牌局");
  Shot("hall/quick_game");
  server.TakeSent();
  Tap("加入");
  Until([&] { return !!Locate("请输入牌局 ID"); });
  Tap("确定");
  Wait(0.5);
  EXPECT_THAT(server.TakeSent(), IsEmpty());

  Fill("/kuaisupaijuPanel/InputField", "12a3456789012");
  Tap("加入");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/VMDesktopPlayerEnterRequest ["123456789"])"));
}

TEST_F(HallTest, PushesAndShareSettingsChangeOnlyWhatTheyCarry) {
  EnterScene("Main");
  StaticData::diamond = 7;
  Receive("<UpdateGoldDiamond>", R"({"diamond":12.5,"gold":300})");
  EXPECT_EQ(StaticData::diamond, 7);
  EXPECT_EQ(StaticData::gold, 300);

  Receive("<QDGetRealTimeMessage>", R"({"count":1,"paiCount":2,"type":6})");
  Receive("<QDGetRealTimeMessage>", R"({"count":3,"type":6})");
  EXPECT_EQ(StaticData::MyMessage, "3");
  EXPECT_EQ(StaticData::PaiMessage, "2");

  Receive("g/QDGetShareConfig", R"({"success":"0","shareQrEnabled":"0"})");
  Receive("g/QDGetShareConfig", R"({"success":"1","shareInviteUrl":"https://a.test/{roomId}"})");
  EXPECT_EQ(StaticData::shareQrEnabled, "1");
  EXPECT_EQ(StaticData::shareInviteUrl, "https://a.test/{roomId}");
}

}  // namespace
}  // namespace quorvel
