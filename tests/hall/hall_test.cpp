#include "core/net/net_mngr.h"
#include "core/shell/static_data.h"
#include "engine/base/strings.h"
#include "engine/platform/platform.h"
#include "support/client_test.h"

namespace quorvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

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

TEST_F(HallTest, EveryRouteHasAHandler) {
  EnterScene("Main");
  const std::string routes = R"(
      g/QDGetGameRecordTotal g/QDGetGameRecordDetail g/QDGetGameData g/QDGamePaiReview
      g/QDGamePai a/QDCreateGame a/QDCreateErMaHaGame a/QDCreateShortGame
      a/QDEnterEntertainmentRoom a/QDGetEntertainmentTables a/QDGetGameInfo
      a/QDScreenMatch g/QDGetUpdatePar g/QDGetPlayerInfo g/QDModifierName g/QDModifierSex
      g/QDModifierSignature g/QDUpdateHead g/QDGetShopInfo g/QDBuyDiamond
      g/QDGetPayChannels g/QDGetRechargeChannels g/QDCreateRechargeOrder g/QDBuyGold
      <UpdateGoldDiamond> g/QDGetMyselfInfo g/QDGetOpponentInfo g/QDGetAllinInfo
      g/QDGetPaiData g/QDBlindPhone g/QDSetPassword g/QDGetMyPaiData g/QDGetServices
      g/QDGetShareConfig g/QDGetFriendList g/QDGetFriendDetail g/QDDeleteFriend
      g/QDSearchPlayer g/QDAddFriend g/QDGetNotice g/QDGetMessage g/QDGetNoticeContent
      g/QDGetNoticelist g/QDIsAgree c/IsAgree c/QDGetClubMessage <QDGetRealTimeMessage>
      g/QDGetPaiMessage g/QDIsAgreeJoinPai g/QDSendAgreement)";
  EXPECT_THAT(NetMngr::Routes(), IsSupersetOf(SplitNonEmpty(ReplaceAll(routes, "\n", " "), ' ')));
}

TEST_F(HallTest, AClubLeftForAnotherTabNoLongerTakesTheBackKey) {
  Start();
  StaticData::clubId = "7";
  EnterScene("Main");
  EXPECT_THAT(server.TakeSent(), Contains(R"(c/getMatch ["7",1,100])"));
  Tap("快速牌局");
  PressKey(Key::Back);
  Until("确定退出游戏吗?");
}

TEST_F(HallTest, TheNextAccountInheritsNoCountersAndNoFinishedGame) {
  EnterScene("Main");
  Receive("<QDGetRealTimeMessage>", R"({"count":3,"paiCount":2})");
  StaticData::isGameOverShowPanel = "123";
  EnterScene("Login");
  EnterScene("Main");
  EXPECT_FALSE(Locate("/ScoreDetailTopPanel"));
  Tap("消息");
  EXPECT_TRUE(Sees("我的消息(0)") && Sees("牌局消息(0)"));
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
