#include "clubs/club_screen_fixture.h"
#include "core/config/settings.h"
#include "engine/render/bitmap.h"
#include "engine/ui/graphic.h"

namespace quorvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr const char* kDone = R"({"success": "1", "message": "已完成"})";
constexpr const char* kMembers = R"({"MemberList": [
    {"id": "21", "memberName": "一二三四五六七八", "isHost": "1"},
    {"id": "22", "memberName": "一二三四五六七八九", "isHost": "2"}]})";

class ClubDetailTest : public ClubScreenFixture {
 protected:
  void ReceiveDetail(std::string_view role) {
    Receive(
        "c/getClubInfo",
        fmt::format(
            R"({{"clubId": "7", "memberCount": "12/50", "isRefuseMessage": "1", "isMine": "{}"}})",
            role));
    Wait(0.5);
  }

  void OpenDetail(std::string_view role = "1") {
    OpenClub(role);
    ReceiveDetail(role);
    server.TakeSent();
  }
};

TEST_F(ClubDetailTest, EachRoleGetsItsOwnRowsAndButtons) {
  const struct {
    const char* role;
    std::vector<std::string> rows;
    std::vector<std::string> settings;
  } cases[] = {
      {"1",
       {"Managers", "ClubWallet", "Private", "DissBtn"},
       {"俱乐部设置", "编辑资料", "解散俱乐部", "取消"}},
      {"2", {"Managers", "Private", "QuitBtn"}, {"俱乐部设置", "编辑资料", "退出俱乐部", "取消"}},
      {"3", {"QuitBtn"}, {"俱乐部设置", "退出俱乐部", "取消"}},
  };
  OpenDetail();
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"ID:7", "12/50", "12人"}));
  for (const auto& each : cases) {
    SCOPED_TRACE(each.role);
    ReceiveDetail(each.role);
    std::vector<std::string> rows;
    for (const char* row : {"Managers", "ClubWallet", "Private", "DissBtn", "QuitBtn"}) {
      if (Locate("/ClubInfoTopPanel")->FindDeep(row)->IsActive()) rows.emplace_back(row);
    }
    EXPECT_EQ(rows, each.rows);
    Tap("/TitleBar/Settings");
    Wait(0.4);
    EXPECT_EQ(VisibleTexts("/DissClub"), each.settings);
    Answer("俱乐部设置", "取消");
  }
}

TEST_F(ClubDetailTest, ARefusedDetailShowsItsMessageInsteadOfTheScreen) {
  OpenClub();
  Receive("c/getClubInfo", R"({"success": "0", "message": "你已不在该俱乐部"})");
  Answer("你已不在该俱乐部");
  EXPECT_FALSE(Sees("俱乐部详情"));
}

TEST_F(ClubDetailTest, OnlyChangedGiftSwitchesAreSentOnLeaving) {
  OpenDetail("2");
  Receive("c/getCoinContent", R"({"isSend": "1"})");
  Receive("c/getDiamondContent", R"({"isSend": "1"})");
  Reach("/CoinGift/Row/Switch");
  Reach("/CoinGift/Row/Switch");
  Reach("/DiamondGift/Row/Switch");
  EXPECT_THAT(server.TakeSent(), IsEmpty());
  Tap("/TitleBar/Back");
  EXPECT_THAT(server.TakeSent(),
              ElementsAre(R"(c/setSendDiamond ["7","0"])", R"(c/getMyClub ["0"])"));
}

TEST_F(ClubDetailTest, ThePrivateSwitchAsksFirst) {
  OpenDetail();
  Reach("/Private/Switch");
  Answer("设为私密后", "取消");
  EXPECT_THAT(server.TakeSent(), IsEmpty());
  Reach("/Private/Switch");
  Answer("设为私密后");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(c/setRefuseAndSelf ["7",1,1])"));
}

TEST_F(ClubDetailTest, StatisticsStartBlankAndMembersCannotRemove) {
  OpenDetail("0");
  Reach("/Members");
  Receive("c/memberFindAll", kMembers);
  EXPECT_THAT(VisibleTexts("/Content"),
              ElementsAre("一二三四五六七八", "创建者", "一二三四五六..", "管理员"));
  server.TakeSent();
  Reach("创建者");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(c/memberInfo ["21","7"])"));
  Receive("c/memberInfo", R"({"id": "21", "memberName": "老周", "ruchilv": "x"})");
  EXPECT_TRUE(Sees("昵称:老周"));
  EXPECT_FALSE(Sees("踢出俱乐部"));

  PressKey(Key::Back);
  Wait(0.5);
  Reach("管理员");
  EXPECT_FALSE(Sees("老周"));
}

TEST_F(ClubDetailTest, TheFilterSendsItsPositions) {
  OpenDetail();
  Reach("/Members");
  Tap("/Filter");
  Tap("3天内");
  Answer("筛选成员");
  Tap("/Filter");
  Tap("重置");
  Answer("筛选成员");
  EXPECT_THAT(server.SentTo("c/selectFind"), ElementsAre(R"(["7","2","1"])", R"(["7","2","5"])"));
}

TEST_F(ClubDetailTest, QuittingAfterARemovalLeavesNoMemberScreenBehind) {
  OpenDetail("2");
  Reach("/Members");
  Receive("c/managerFindAll", kMembers);
  Reach("创建者");
  Tap("踢出俱乐部");
  server.TakeSent();
  Answer("确定踢出俱乐部？");
  Receive("c/delMember", R"({"success": "0", "message": "权限不足"})");
  EXPECT_THAT(server.TakeSent(),
              ElementsAre(R"(c/delMember ["21","7"])", R"(c/getClubInfo ["7"])"));
  ReceiveDetail("2");
  EXPECT_FALSE(Sees("权限不足"));
  Answer("权限不足");

  Reach("/Content/QuitBtn");
  Answer("确定退出该俱乐部？");
  EXPECT_THAT(server.TakeSent(), Contains(R"(c/quitClub ["7"])"));
  Receive("c/quitClub", kDone);
  Answer("已完成");
  EXPECT_TRUE(Sees("我加入的俱乐部"));
  PressKey(Key::Back);
  Until("确定退出游戏吗?");
}

TEST_F(ClubDetailTest, AGiftNeedsBothFieldsAndIsSentTrimmed) {
  OpenDetail();
  Reach("/MemberGifts");
  Fill("/Nickname", " 老周 ");
  Tap("确认赠送");
  Answer("请填写成员昵称与赠送数量");
  Fill("/Send/Count", "20");
  server.TakeSent();
  Tap("确认赠送");
  Answer("确定向「老周」赠送 20 钻石？赠送后不可撤回。");
  EXPECT_TRUE(Sees("请输入成员昵称"));
  Receive("c/sendToPlayerDiamond", R"({"success": "0", "message": "额度不足"})");
  Answer("额度不足");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(c/sendToPlayerDiamond ["7","老周","20"])"));

  Tap("赠送记录");
  PressKey(Key::Back);
  Wait(0.5);
  Reach("/MemberGifts");
  EXPECT_TRUE(Sees("确认赠送"));
}

TEST_F(ClubDetailTest, AReopenedQrCodeKeepsItsPictureUntilTheNextArrives) {
  OpenDetail();
  const auto open = [this](std::string_view address) {
    Reach("俱乐部二维码");
    EXPECT_THAT(server.TakeSent(), Contains("c/getErWeiMa []"));
    Receive("c/getErWeiMa", fmt::format(R"({{"ImgUrl": "{}"}})", address));
  };
  const auto shownWidth = [this] {
    return Locate("/erweimaTopPanel/Card/Frame/Code")->Get<SpriteGraphic>()->GetSprite().Size().x;
  };
  open("https://qr.test/1.png");
  web.AnswerPicture("qr.test/1", Bitmap(20, 20, {0, 0, 0, 255}));
  Wait(0.1);
  ASSERT_EQ(shownWidth(), 20);

  const std::pair<const char*, int> answers[] = {{"2", 404}, {"3", 200}};
  for (const auto& [name, status] : answers) {
    Press("/erweimaTopPanel/TitleBar/Back");
    open(fmt::format("https://qr.test/{}.png", name));
    EXPECT_EQ(shownWidth(), 20) << name;
    web.Answer(name, "not a picture", status);
    Wait(0.1);
    EXPECT_EQ(shownWidth(), 20) << name;
  }
  Press("/erweimaTopPanel/TitleBar/Back");
  open("");
  EXPECT_EQ(shownWidth(), 20);
  Press("/erweimaTopPanel/TitleBar/Back");
  open("https://qr.test/4.png");
  web.AnswerPicture("qr.test/4", Bitmap(30, 30, {0, 0, 0, 255}));
  Wait(0.1);
  EXPECT_EQ(shownWidth(), 30);
}

TEST_F(ClubDetailTest, TheSampleKeyShowsASampleClub) {
  Settings::Current().developer.sampleKeys = true;
  OpenTab();
  PressKey(Key{'q'});
  Until("示例俱乐部");
}

}  // namespace
}  // namespace quorvel
