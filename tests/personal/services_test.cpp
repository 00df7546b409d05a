#include <gmock/gmock.h>

#include "personal/services/contact_icons.h"
#include "personal/services/contact_links.h"
#include "support/practice_test.h"

namespace quorvel {
namespace {

TEST(ContactLinksTest, TurnsValuesIntoMessengerLinks) {
  const struct {
    const char *channel, *value, *link;
  } cases[] = {
      {"telegram", " Telegram:  @help ", "https://t.me/help"},
      {"telegram", "@t.me/help", "https://t.me/help"},
      {"line", "客服:help", "https://line.me/ti/p/~help"},
      {"line", "page.line.me/help", "https://page.line.me/help"},
      {"whatsapp", "+1 202-555", "https://wa.me/1202555"},
      {"whatsapp", "none", ""},
      {"whatsapp", "http://example.com/1", "http://example.com/1"},
      {"telegram", "HTTPS://x", "HTTPS://x"},
      {"whatsapp", "Http://example.com/1", "Http://example.com/1"},
      {"line", "HTTP://page.line.me/help", "HTTP://page.line.me/help"},
      {"line", "LINE: Https://page.line.me/help", "Https://page.line.me/help"},
      {"channel", "HTTPS://discord.gg/news", "HTTPS://discord.gg/news"},
      {"channel", "@news", "https://t.me/news"},
      {"channel", "discord.gg/news", "https://discord.gg/news"},
      {"channel", "LINE:", ""},
      {"fax", "123", ""},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(BuildContactUrl(each.channel, each.value), each.link) << each.value;
  }
}

TEST(ContactIconsTest, AGlyphIsPaintedOverADisc) {
  constexpr Pixel kDisc{1, 2, 3, 255};
  constexpr Pixel kGlyph{255, 255, 255, 255};
  const IconPainter ring = BuildBrandIcon(kDisc, DrawWhatsAppGlyph);
  EXPECT_EQ(ring.At(63, 4), Pixel{});
  EXPECT_EQ(ring.At(63, 5), kDisc);
  EXPECT_EQ(ring.At(64, 62), kDisc);
  EXPECT_EQ(ring.At(64, 87), kGlyph);
  EXPECT_EQ(ring.At(36, 96), kGlyph);  // the tip of the tail

  const IconPainter bubble = BuildBrandIcon(kDisc, DrawLineGlyph);
  EXPECT_EQ(bubble.At(36, 42), kDisc);  // a rounded corner
  EXPECT_EQ(bubble.At(36, 52), kGlyph);
  EXPECT_EQ(bubble.At(50, 60), kDisc);

  const IconPainter plane = BuildBrandIcon(kDisc, DrawTelegramGlyph);
  EXPECT_EQ(plane.At(64, 69), kDisc);  // the fold
  EXPECT_EQ(plane.At(64, 62), kGlyph);
}

TEST(IconPainterTest, StrokesLeaveTheirInsideClearAndAreClipped) {
  constexpr Pixel kInk{1, 2, 3, 255};
  IconPainter painter(100, kInk);
  painter.StrokeRoundRect(10, 10, 80, 80, 20, 2);
  painter.StrokeArc(50, 50, 20, 0, 90, 2);
  painter.StrokeCircle(0, 0, 5, 2);
  for (const auto& [x, y] : {std::pair{50, 10}, {90, 50}, {16, 16}, {84, 84}, {64, 64}, {5, 0}}) {
    EXPECT_EQ(painter.At(x, y), kInk) << x << " " << y;
  }
  for (const auto& [x, y] : {std::pair{10, 10}, {50, 50}, {64, 36}, {0, 0}, {95, 0}}) {
    EXPECT_EQ(painter.At(x, y), Pixel{}) << x << " " << y;
  }
}

using ServicesTest = PracticeTest;

TEST_F(ServicesTest, RowsOpenWhatTheyShow) {
  SignIn();
  Tap("我的");
  Tap("联系客服");
  Until("@quorvel_example_news");
  Shot("personal/services");
  Tap("Telegram:");
  Tap("/whatsapp/Contact");
  EXPECT_THAT(Links(),
              testing::ElementsAre("https://t.me/quorvel_example", "https://wa.me/12025550100"));

  Receive("g/QDGetServices", R"({"success":"1","telegram":"--","line":"a\nb"})");
  const std::pair<const char*, const char*> refusals[] = {
      {"Telegram:", "暂未配置"}, {"LINE:", "链接无效"}, {"WhatsApp:", "暂未配置"}};
  for (const auto& [row, refusal] : refusals) {
    Tap(row);
    Until(refusal);
    Tap("确定");
    Wait(0.5);
  }
  EXPECT_EQ(Links().size(), 2);
}

}  // namespace
}  // namespace quorvel
