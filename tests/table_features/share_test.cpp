#include <cstdio>

#include "core/config/settings.h"
#include "core/shell/static_data.h"
#include "support/table_test.h"
#include "table_features/features_test.h"
#include "table_features/share/invitation.h"

namespace quorvel {
namespace {

std::string DecodeQr(const std::filesystem::path& picture) {
  const std::string command = fmt::format("zbarimg -q --raw -1 '{}' 2>/dev/null", picture.string());
  FILE* output = popen(command.c_str(), "r");
  std::string text(512, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), output));
  pclose(output);
  return text;
}

using LiveShareTest = TableTest;

TEST_F(LiveShareTest, TheSavedCardHasAQrCodeOfTheInvitation) {
  EnterRoom({.smallBlind = 5, .seats = 6});
  Tap("/Controlbtns/shareBtn");
  Shot("table_features/share_card", 1);
  EXPECT_THAT(VisibleTexts("/Info"), testing::IsSupersetOf({"[周五夜局]", "5/10", "6"}));
  Tap("保存相册");
  Until("保存到相册成功");
  EXPECT_EQ(DecodeQr(Platform::Record().gallery.at(0).file),
            Settings::Current().web.origin + "/invite?room=" + roomId);
}

using ShareTest = FeaturesTest;

TEST_F(ShareTest, TheServerCanSwitchTheQrCodeOff) {
  EXPECT_THAT(SentBy("/Controlbtns/shareBtn"), ElementsAre("g/QDGetShareConfig []"));
  EXPECT_THAT(web.urls, ElementsAre(testing::HasSubstr(
                            "/v1/create-qr-code/?size=280x280&margin=8&data=http%3a%2f%2f")));
  Receive("g/QDGetShareConfig", R"({"success":"1","shareQrEnabled":"0"})");
  Tap("/GameSharePopup/Back");
  Wait(0.4);
  Tap("/Controlbtns/shareBtn");
  Shot("table_features/share_card_without_qr");
  EXPECT_EQ(web.urls.size(), 1);
  EXPECT_TRUE(Sees("(600001)"));
}

TEST_F(ShareTest, ARoomNameCannotChangeTheLink) {
  const Invitation room{"7", "a&b {blinds}", "1/2"};
  StaticData::UpdateURL = "https://a.test/?v=1";
  EXPECT_EQ(InvitationLink(room), "https://a.test/?v=1&room=7&name=a%26b%20%7bblinds%7d");
  StaticData::shareInviteUrl = "{downloadUrl}&r={roomId}&n={roomName}&b={blinds}&{x}";
  EXPECT_EQ(InvitationLink(room),
            "https%3a%2f%2fa.test%2f%3fv%3d1&r=7&n=a%26b%20%7bblinds%7d&b=1%2f2&{x}");
}

TEST_F(ShareTest, TheDownloadAddressStaysOneValueOfTheLink) {
  StaticData::UpdateURL = "https://get.test/app?a=1&b=2#top";
  StaticData::shareInviteUrl = "https://i.test/?r={roomId}&d={downloadUrl}&n={roomName}";
  EXPECT_EQ(InvitationLink({"7", "x", "1/2"}),
            "https://i.test/?r=7&d=https%3a%2f%2fget.test%2fapp%3fa%3d1%26b%3d2%23top&n=x");
}

}  // namespace
}  // namespace quorvel
