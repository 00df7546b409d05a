#include "core/shell/input/touch_move.h"
#include "core/shell/static_data.h"
#include "engine/ui/image.h"
#include "personal/pay_types/select_pay_popup.h"
#include "personal/shop/shop_diamond_top_panel.h"
#include "support/table_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopTest : public ClientTest {
 protected:
  void OpenPage(std::string_view button) {
    EnterScene("Main");
    Tap("我的");
    server.TakeSent();
    Tap(button);
    Wait(0.5);
  }

  void OpenChooser(std::string_view categories) {
    OpenPage("/diamondBtn");
    Receive("g/QDGetShopInfo", R"({"success":1,"list":[{"id":"d","count":60,"costGold":1}]})");
    Tap("$1");
    Receive("g/QDGetPayChannels", fmt::format(R"({{"success":1,"categories":{}}})", categories));
    Wait(0.5);
  }

  std::vector<std::string> Chooser() const { return VisibleTexts("/SelectPayPopup"); }
};

TEST_F(ShopTest, SellsOnlyThePackagesOfTheLatestList) {
  OpenPage("/goldBtn");
  EXPECT_THAT(server.SentTo("g/QDGetShopInfo"), ElementsAre(R"(["1"])", R"(["1"])"));
  Receive("g/QDGetShopInfo", R"({"success":1,"type":1,"list":[{"id":1,"count":1,"costGold":500},
      {"id":2},{"id":3,"costGold":"third"},{},{},{},{"count":77},{"count":88}]})");
  EXPECT_TRUE(Sees("77金币"));
  EXPECT_FALSE(Sees("88金币"));

  server.TakeSent();
  Tap("third");
  Receive("g/QDGetShopInfo", R"({"success":1,"type":1,
      "list":[{"id":"a","count":10,"costGold":500},{"count":20,"costGold":"no id"}]})");
  Tap("确定");
  Wait(0.5);
  EXPECT_THAT(VisibleTexts("/Slots"), ElementsAre("10金币", "500", "20金币", "no id"));
  Tap("no id");
  EXPECT_FALSE(Sees("是否购买金币"));
  Tap("500");
  Tap("确定");
  EXPECT_THAT(server.TakeSent(), ElementsAre(R"(g/QDBuyGold ["a"])"));

  Receive("g/QDGetShopInfo", R"({"success":1,"type":1,"list":"none"})");
  EXPECT_TRUE(Sees("暂无商品"));
}

TEST_F(ShopTest, AReopenedPageShowsTheUserAsTheyAreNow) {
  OpenPage("/diamondBtn");
  Receive("g/QDGetShopInfo",
          R"({"success":1,"type":2,"list":[{"count":5,"costGold":" $9.99 "},{}]})");
  EXPECT_THAT(VisibleTexts("/Slots"),
              ElementsAre("5钻石", "人工充值多送5%", "$9.99", "钻石", "人工充值多送5%", "$0"));
  server.TakeSent();
  Tap("$0");
  Tap("/Top/Back");
  Wait(0.5);
  EXPECT_THAT(server.TakeSent(), ElementsAre("g/QDGetPlayerInfo []"));

  StaticData::username = "新名字";
  StaticData::url = "sys_head_09";
  Receive("<UpdateGoldDiamond>", R"({"diamond":12,"gold":34})");
  Tap("/diamondBtn");
  Wait(0.5);
  EXPECT_THAT(VisibleTexts("/ShopDiamondTopPanel/User"), ElementsAre("新名字", "12", "34"));
  EXPECT_EQ(Locate("/User/Head")->Get<SpriteGraphic>()->GetSprite().Name(),
            "img/syshead/sys_head_09");
}

TEST_F(ShopTest, TheChooserFallsBackToItsOwnCategories) {
  OpenChooser("[1]");
  EXPECT_THAT(Chooser(), ElementsAre("选择支付类型", "数字货币", "法定货币", "取消"));
  Tap("法定货币");
  EXPECT_THAT(Chooser(), ElementsAre("法定货币", "在线支付", "人工特惠", "返回"));
  Tap("返回");
  Tap("取消");
  Wait(0.5);
  EXPECT_FALSE(Locate("/SelectPayPopup"));
}

TEST_F(ShopTest, TheChooserSkipsALoneCategoryAndRefusesWhatCannotBePaid) {
  OpenChooser(R"([{"modes":[{"name":"无代码"}]}])");
  EXPECT_THAT(Chooser(), ElementsAre("选择充值方式", "无代码", "取消"));
  EXPECT_EQ(Locate("/SelectPayPopup/Left")->Position().x, 0);
  server.TakeSent();
  Tap("无代码");
  EXPECT_THAT(server.TakeSent(), IsEmpty());

  Receive("g/QDGetPayChannels",
          R"({"success":1,"categories":[{"name":"甲"},{"name":"乙"},{"name":"丙"}]})");
  EXPECT_THAT(Chooser(), ElementsAre("选择支付类型", "甲", "乙", "取消"));
  Tap("甲");
  Until("该栏目暂无支付方式");
}

TEST_F(ShopTest, IconKeysNameArtOrAPaintedGlyphAndNeverAPath) {
  const std::pair<const char*, const char*> families[] = {
      {" USDT ", "crypto"},          {"wallet", "crypto"},     {"bankcard", "fiat"},
      {"crypto_offline", "offline"}, {"fiat_offline", "fiat"}, {"gateway", "online"}};
  for (const auto& [key, family] : families) {
    EXPECT_EQ(SelectPayPopup::ResolveIcon(key).Name(), fmt::format("img/pay/{}", family));
  }
  for (const char* key : {"unknown", "../contact_line", "../../brand/logo", " "}) {
    EXPECT_EQ(SelectPayPopup::ResolveIcon(key), SelectPayPopup::BuildFallbackIcon("crypto")) << key;
  }
  EXPECT_NE(SelectPayPopup::BuildFallbackIcon("fiat"), SelectPayPopup::BuildFallbackIcon("crypto"));
}

TEST_F(ShopTest, ADirectPurchaseReplyOpensThePopupOrTheBrowser) {
  EnterScene("Main");
  const auto answer = [&](std::string_view reply) {
    ShopDiamondTopPanel::AwaitPurchase();
    Receive("g/QDBuyDiamond", reply);
  };
  answer(R"({"success":1,"mode":"online","url":"https://pay.test/1"})");
  EXPECT_THAT(Links(), ElementsAre("https://pay.test/1"));
  EXPECT_FALSE(Sees("确定"));
  answer(R"({"success":1,"url":"file:///etc"})");
  Until("支付链接无效");
  answer(R"({"success":1,"tip":"","message":"稍后再试"})");
  Until("稍后再试");
  answer(R"({"success":1,"tip":" ","message":"  "})");
  EXPECT_EQ(TextAt("/PopupCommon/Message"), "Telegram Stars 未配置，请稍后再试或选择人工特惠");
  answer(R"({"success":1,"mode":"offline","packageId":"p"})");
  Until("套餐 ID：p");
}

TEST_F(ShopTest, APurchaseReplyThatNobodyAskedForOpensNothing) {
  EnterScene("Main");
  const std::string online = R"({"success":1,"mode":"online","url":"https://pay.test/1"})";
  Receive("g/QDBuyDiamond", online);
  ShopDiamondTopPanel::AwaitPurchase();
  Receive("g/QDBuyDiamond", R"({"success":0,"message":"余额不足"})");
  Until("余额不足");
  Receive("g/QDBuyDiamond", online);
  ShopDiamondTopPanel::AwaitPurchase();
  Receive("g/QDBuyDiamond", online);
  Receive("g/QDBuyDiamond", R"({"success":1,"mode":"online","url":"https://pay.test/2"})");
  Receive("g/QDBuyDiamond", R"({"success":1,"mode":"offline","packageId":"p"})");
  Wait(0.5);
  EXPECT_THAT(Links(), ElementsAre("https://pay.test/1"));
  EXPECT_FALSE(Sees("套餐 ID：p"));
}

using TableShopTest = TableTest;

TEST_F(TableShopTest, SellsGoldAndDiamondsOverTheTable) {
  EnterRoom({.smallBlind = 5, .seats = 6});
  const int gold = StaticData::gold;
  Tap("/store");
  Until("6000金币");
  Shot("shop/table_gold");
  Tap("60钻石");
  Tap("确定");
  Until("购买成功");
  EXPECT_EQ(TextAt("/User/Gold"), std::to_string(gold + 6000));

  Tap("购买钻石");
  Until("$4.99");
  Tap("$4.99");
  Until("数字货币");
  Tap("数字货币");
  Tap("人工特惠");
  Until("FAKE-WALLET-0001");
  EXPECT_TRUE(Sees("到账：315 钻"));
  Shot("shop/recharge_wallet", 2);
  Tap("关闭");
  EXPECT_FALSE(TouchMove::Instance()->isRun);

  server.TakeSent();
  Tap("/ShopDiamondTopPanel/Top/Back");
  Tap("/ShopGoldTopPanel/Top/Back");
  EXPECT_FALSE(Locate("/ShopInGame"));
  EXPECT_THAT(server.SentTo("g/QDGetPlayerInfo"), IsEmpty());
  EXPECT_TRUE(TouchMove::Instance()->isRun);
}

}  // namespace
}  // namespace quorvel
