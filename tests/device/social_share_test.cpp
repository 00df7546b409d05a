#include "device/share/social_share.h"

#include "core/config/settings.h"
#include "core/shell/static_data.h"
#include "support/screen_test.h"

namespace quorvel {
namespace {

using enum SocialShare::Channel;
using testing::ElementsAre;

class SocialShareTest : public ScreenTest {
 protected:
  SocialShareTest() {
    Settings::Current().web.origin = "https://q.example";
    Show(R"(<Node><Include template="core/shell/popup_common"/></Node>)");
  }
};

TEST_F(SocialShareTest, TheInviteLinkFallsBackStepByStep) {
  EXPECT_EQ(SocialShare::BuildInviteUrl(), "https://q.example/invite");
  StaticData::UpdateURL = "https://get.example";
  EXPECT_EQ(SocialShare::BuildInviteUrl(), "https://get.example");
  StaticData::shareInviteUrl = "https://i.example/?r={roomId}{roomName}{blinds}&d={downloadUrl}";
  EXPECT_EQ(SocialShare::BuildInviteUrl(), "https://i.example/?r=&d=https://get.example");
}

TEST_F(SocialShareTest, LinksCarryTheirEscapedInvitation) {
  Settings::Current().share.facebookAppId = "42";
  EXPECT_TRUE(SocialShare::Share(Line, "a b", "u?x=1"));
  EXPECT_TRUE(SocialShare::Share(Line, "", ""));
  EXPECT_TRUE(SocialShare::Share(Facebook, "unused", "u&v"));
  EXPECT_THAT(Links(), ElementsAre("https://line.me/R/share?text=a%20b%0au%3fx%3d1",
                                   "https://line.me/R/share?text=https%3a%2f%2fq.example%2finvite",
                                   "https://www.facebook.com/dialog/send?app_id=42&link=u%26v"
                                   "&redirect_uri=https%3a%2f%2fq.example%2finvite"));
}

TEST_F(SocialShareTest, WhatIsNotSetUpIsHiddenAndRefused) {
  EXPECT_FALSE(SocialShare::IsFacebookShareAvailable());
  EXPECT_FALSE(SocialShare::Share(Facebook, "", ""));
  Until("未配置 Facebook AppId");

  EXPECT_TRUE(SocialShare::IsLineShareAvailable());
  StaticData::shareInviteUrl = "{roomId}{downloadUrl}";
  EXPECT_FALSE(SocialShare::IsLineShareAvailable());
  EXPECT_FALSE(SocialShare::Share(Line, "text", ""));
  Until("请先在后台配置真实的 HTTPS 分享邀请链接");
  EXPECT_EQ(TakeComplaints().size(), 2u);
  EXPECT_THAT(Links(), testing::IsEmpty());
}

}  // namespace
}  // namespace quorvel
