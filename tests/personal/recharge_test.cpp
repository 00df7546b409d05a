#include <climits>

#include "core/shell/static_data.h"
#include "engine/platform/platform.h"
#include "engine/platform/recording_services.h"
#include "engine/ui/widgets.h"
#include "personal/recharge/pay_popup_ui_kit.h"
#include "personal/recharge/recharge_pay_popup.h"
#include "personal/recharge/recharge_rules.h"
#include "personal/shop/shop_diamond_top_panel.h"
#include "practice_server/core/world.h"
#include "support/practice_test.h"

namespace quorvel {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kOrder = "g/QDCreateRechargeOrder";

TEST(RechargeRulesTest, PictureAddressesWithASchemeAreKept) {
  const std::string base = StaticData::FileBaseUrl();
  ASSERT_FALSE(base.empty());
  const std::pair<std::string, std::string> cases[] = {
      {"qr/1.png", base + "/qr/1.png"},
      {"/qr/1.png", base + "/qr/1.png"},
      {"https://cdn.test/q.png", "https://cdn.test/q.png"},
      {"HTTPS://cdn.test/q.png", "HTTPS://cdn.test/q.png"},
      {"Http://10.0.0.5/q.png", "Http://10.0.0.5/q.png"},
  };
  for (const auto& [address, resolved] : cases) {
    EXPECT_EQ(PayPopupUiKit::ResolveUrl(address), resolved) << address;
  }
}

TEST(RechargeRulesTest, CountsAndBonusesNeitherStopAtACommaNorOverflow) {
  const std::pair<const char*, int> credits[] = {{"none", 0},
                                                 {"1", 2},
                                                 {"9", 10},
                                                 {"29", 30},
                                                 {"30", 32},
                                                 {"1,000钻", 1050},
                                                 {"x100, 5", 105},
                                                 {"1000000000", 1'050'000'000},
                                                 {"99999999999999999999999", INT_MAX}};
  for (const auto& [count, credited] : credits) {
    EXPECT_EQ(ShopDiamondTopPanel::WithManualBonus(ParseDiamondCount(count)), credited) << count;
  }
}

class RechargeTest : public ClientTest {
 protected:
  RechargeTest() { EnterScene("Main"); }

  void Open(std::string_view assetKind = "", bool online = false) {
    RechargePayPopup::ResolveActive()->ShowForPackage("p", "120", "9.9", assetKind, online);
    Wait(0.5);
    server.TakeSent();
  }

  void ReceiveChannels(std::string_view rows, std::string_view hasPending = "0") {
    Receive("g/QDGetRechargeChannels",
            fmt::format(R"({{"success":1,"hasPending":{},"channels":[{}]}})", hasPending, rows));
  }

  void ExpectDialog(std::string_view message) {
    Wait(0.5);
    EXPECT_EQ(TextAt("/PopupCommon/Message"), message);
    Tap("确定");
    Wait(0.5);
  }

  bool CanTap(std::string_view button) { return Locate(button)->Get<Button>()->CanInteract(); }
};

TEST_F(RechargeTest, OffersTheChannelsOfTheChosenKind) {
  Open(" fiat");
  ReceiveChannels(R"(7, {"currency":"usd","networkOrBank":"甲行","receiveAddress":"111"},
      {"currency":"USDT"}, {"assetKind":"GATEWAY"}, {"assetKind":"FIAT","channelType":"other"},
      {"assetKind":"fiat","channelType":"manual","channelName":"乙行"})");
  EXPECT_EQ(TextAt("/Summary"), "套餐：120 钻    到账：126 钻（人工+5%）    应付：$9.9");
  EXPECT_EQ(TextAt("/ChannelSwitch"), "usd · 甲行  (1/2)");
  Tap("复制账号");
  ExpectDialog("已复制");
  EXPECT_EQ(Clipboard(), "111");
  Tap("<");
  EXPECT_EQ(TextAt("/ChannelSwitch"), "乙行  (2/2)");
  Tap("复制账号");
  ExpectDialog("无可复制内容");

  Tap("/TabGateway");
  EXPECT_EQ(TextAt("/Summary"), "套餐：120 钻石    应付：$9.9");
  EXPECT_TRUE(Sees("在线支付未配置。"));
  EXPECT_EQ(TextAt("/GatewayPayBtn"), "通道筹备中");
  EXPECT_FALSE(CanTap("/GatewayPayBtn"));

  ReceiveChannels("");
  EXPECT_FALSE(CanTap("/CopyBtn")) << "there is no account to copy";
  EXPECT_FALSE(Locate("/TxInput")->Get<InputField>()->CanInteract());
  Shot("shop/recharge_no_channel");
  Tap("/SubmitBtn");
  ExpectDialog("暂无人工通道");
  ReceiveChannels("{}", R"(" True")");
  EXPECT_EQ(TextAt("/SubmitBtn"), "订单处理中");
  EXPECT_FALSE(CanTap("/SubmitBtn"));
}

TEST_F(RechargeTest, NeverShowsAnotherChannelsAccountOrCode) {
  constexpr const char* kRows = R"({"receiveAddress":"first","qrUrl":"qr/1.png"},
      {"receiveAddress":"second"}, {"qrUrl":"/qr/3.png"})";
  Open();
  ReceiveChannels(kRows);
  EXPECT_THAT(web.Waiting(), Contains(StaticData::FileBaseUrl() + "/qr/1.png"));
  Tap(">");
  const Ref<Image> qr = Locate("/ManualPane")->Child<Image>("Qr");
  web.AnswerPicture("qr/1.png");
  Wait(0.1);
  EXPECT_FALSE(qr->GetSprite());
  EXPECT_TRUE(Sees("暂无收款码"));

  Tap("<");
  web.AnswerPicture("qr/1.png");
  Wait(0.1);
  EXPECT_TRUE(qr->GetSprite());
  Tap("关闭");
  Open();
  EXPECT_FALSE(Sees("first"));
  EXPECT_FALSE(Locate("/Qr"));
}

TEST_F(RechargeTest, AManualOrderCanBeTriedAgainUntilItIsAccepted) {
  Open();
  ReceiveChannels(R"({"configId":"c"})");
  Tap("/SubmitBtn");
  ExpectDialog("请填写转账流水号/TxID");
  Fill("/TxInput", " tx1 ");
  server.isUp = false;
  Tap("/SubmitBtn");
  server.isUp = true;
  ExpectDialog("未连接到服务器");

  server.TakeSent();
  Tap("/SubmitBtn");
  EXPECT_THAT(server.SentTo(kOrder), ElementsAre(R"(["c","p","tx1"])"));
  EXPECT_FALSE(CanTap("/SubmitBtn"));
  Receive(kOrder, R"({"success":0})");
  ExpectDialog("提交失败");

  Tap("/SubmitBtn");
  Receive(kOrder, R"({"success":1,"message":""})");
  ExpectDialog("已提交，等待审核到账");
  EXPECT_FALSE(CanTap("/SubmitBtn"));
}

TEST_F(RechargeTest, APaymentAddressIsShownAndOpenedButNeverLogged) {
  Open();
  ReceiveChannels(R"({"channelType":"gateway","configId":"g","ready":"1.0"},
      {"channelType":"GATEWAY","configId":"second"})");
  Tap("前往支付");
  EXPECT_THAT(server.SentTo(kOrder), ElementsAre(R"(["g","p",""])"));
  Receive(kOrder, R"({"success":1,"channelType":"GATEWAY","payUrl":"/pay?secret"})");
  ExpectDialog("支付链接无效");
  EXPECT_THAT(Links(), IsEmpty());

  Open("fiat", true);
  Tap("前往支付");
  EXPECT_THAT(server.SentTo(kOrder), ElementsAre(R"(["url:FIAT","p",""])"));
  Receive(kOrder, R"({"success":1,"channelType":"GATEWAY","payUrl":"https://pay.test/secret"})");
  EXPECT_THAT(Links(), ElementsAre("https://pay.test/secret"));
  EXPECT_TRUE(Sees("https://pay.test/secret"));
  EXPECT_THAT(LogLines(), Each(Not(HasSubstr("secret"))));
}

TEST_F(RechargeTest, OnlyTheUsersOwnOrderOpensItsPaymentAddress) {
  constexpr const char* kPushed =
      R"({"success":1,"channelType":"GATEWAY","payUrl":"https://pay.test/x"})";
  Open();
  ReceiveChannels(R"({"channelType":"gateway","configId":"g","ready":"1.0"})");
  Receive(kOrder, kPushed);
  Wait(0.5);
  EXPECT_THAT(Links(), IsEmpty());
  EXPECT_FALSE(Sees("已提交，等待审核到账"));
  EXPECT_TRUE(CanTap("/GatewayPayBtn"));

  Tap("前往支付");
  Receive(kOrder, R"({"success":1,"channelType":"GATEWAY","payUrl":"https://pay.test/mine"})");
  Receive(kOrder, kPushed);
  Wait(0.5);
  EXPECT_THAT(Links(), ElementsAre("https://pay.test/mine"));
}

using PurchaseTest = PracticeTest;

TEST_F(PurchaseTest, AManualOrderGoesFromThePackageToCreditedDiamonds) {
  SignIn();
  const int before = StaticData::diamond;
  Tap("我的");
  Tap("/diamondBtn");
  Until("$9.99");
  Shot("shop/diamonds");
  Tap("$9.99");
  Until("法定货币");
  Shot("shop/pay_categories");
  Tap("法定货币");
  Shot("shop/pay_modes");
  Tap("人工特惠");
  Until("0000 0000 0000 0001");
  Tap("/TabGateway");
  Shot("shop/recharge_online");
  Tap("/TabManual");
  Fill("/TxInput", "20260921000731");
  Shot("shop/recharge_bank");

  Tap("/Qr");
  Shot("shop/recharge_qr");
  Tap("保存到图库");
  Until([] { return !Platform::Record().gallery.empty(); });
  Tap("/QrPreviewClose");

  Tap("我已转账，申请到账");
  Until("已提交，等待审核到账");
  Tap("确定");
  Shot("shop/recharge_pending", 2);
  EXPECT_EQ(StaticData::diamond, before);
  World().web.Serve({.path = "/orders", .parameters = {{"order", "1"}, {"answer", "approve"}}});

  Tap("关闭");
  Tap("/Top/Back");
  Until(std::to_string(before + 714));
  Tap("/goldBtn");
  Until("6000金币");
  Shot("shop/gold");
  EXPECT_EQ(TextAt("/User/Diamonds"), std::to_string(before + 714));
}

}  // namespace
}  // namespace quorvel
