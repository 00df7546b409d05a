#include "engine/text/text_block.h"

#include <gmock/gmock.h>

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/font_finder.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/markup.h"

namespace quorvel {
namespace {

using Lines = std::vector<std::string>;

// At this size a Chinese character is 10 wide and a line 13 high.
TextStyle Style(WideText wide, TallText tall = TallText::Overflow) {
  return {.size = 10, .align = Align::TopLeft, .wide = wide, .tall = tall};
}

TEST(TextBlock, WrapsChineseLatinAndEmoji) {
  const std::pair<std::string, Lines> cases[] = {
      {"一二三四五六", {"一二三四", "五六"}},     {"一二三四，五", {"一二三", "四，五"}},
      {"一二三（四）", {"一二三", "（四）"}},     {"all in poker", {"all in ", "poker"}},
      {"德州poker", {"德州", "poker"}},           {"0123456789", {"0123456", "789"}},
      {"一\n\n二\n", {"一", "", "二", ""}},       {"一二👩\u200D💻", {"一二", "👩\u200D💻"}},
      {"一二三四五", {"一二三", "四五"}},         {"一二三四五\n六", {"一二三", "四五", "六"}},
      {"一二，三四", {"一二，", "三四"}},         {"一二，三四五六", {"一二，", "三四五六"}},
      {"一，二三四五六", {"一，二三", "四五六"}}, {"一二，三四五六七", {"一二，三", "四五六七"}},
  };
  for (const auto& [text, lines] : cases) {
    const TextBlock block(text, Style(WideText::Wrap), {40, 0});
    EXPECT_EQ(block.Lines(), lines);
    EXPECT_LE(block.Size().x, 40) << text;
    EXPECT_FLOAT_EQ(block.Size().y, 13 * lines.size());
  }
}

TEST(TextBlock, CutsShrinksAndTruncatesToItsBox) {
  const auto cut = [](std::string_view text) {
    return TextBlock(text, Style(WideText::Ellipsis), {40, 13}).Lines();
  };
  EXPECT_EQ(cut("一二三四"), Lines{"一二三四"});
  EXPECT_EQ(cut("一二三四五\n六"), (Lines{"一二三…", "六"}));
  EXPECT_EQ(cut("一👩\u200D💻二三"), Lines{"一…"});

  EXPECT_FLOAT_EQ(TextBlock("一二三四", Style(WideText::Shrink), {30, 13}).Bounds().Width(), 30);
  EXPECT_FLOAT_EQ(TextBlock("一二三四", Style(WideText::Shrink), {5, 13}).Bounds().Width(), 20);

  const TextStyle truncated = Style(WideText::Wrap, TallText::Truncate);
  EXPECT_EQ(TextBlock("一二三", truncated, {10, 26}).Lines(), (Lines{"一", "二"}));
  EXPECT_EQ(TextBlock("一二三", truncated, {10, 1}).Lines(), Lines{"一"});
}

TEST(TextBlock, CaretsAndPointsAgreeAcrossLines) {
  const TextBlock block("一二三\n四", Style(WideText::Wrap), {20, 39});
  EXPECT_EQ(block.CaretAt(2), (Rect{{0, 13}, {0, 26}}));
  for (size_t place = 0; place <= 5; ++place) {
    EXPECT_EQ(block.PlaceNear(block.CaretAt(place).Center() + Vec2{2, 2}), place);
  }
  EXPECT_EQ(block.PlaceNear({999, -999}), 5);
  EXPECT_THAT(block.RangeRects(1, 3),
              testing::ElementsAre(Rect{{10, 26}, {20, 39}}, Rect{{0, 13}, {10, 26}}));
}

TEST(TextBlock, AbsurdInputIsSafe) {
  const std::string texts[] = {"", "\xFF\xE4\xB8", "\U0010FFFD\t\u200D", std::string(100'000, 'W')};
  DrawList list;
  Painter painter(list, 1);
  for (const std::string& text : texts) {
    for (const int size : {-1, 0, 28, 9999}) {
      for (const auto wide : {WideText::Wrap, WideText::Ellipsis, WideText::Shrink}) {
        const TextBlock block(text, {.size = size, .wide = wide}, {size == 0 ? 0.f : 1.f, -5});
        block.Draw(painter, {300, 300}, kWhite, TextOutline{kBlack, size == 28 ? 1e9f : 0});
        EXPECT_TRUE(std::isfinite(block.Bounds().Size().Length()));
      }
    }
  }
  // Only the letters on the canvas are drawn.
  size_t points = 0;
  for (size_t batch = 0; batch < list.Batches().size(); ++batch)
    points += list.PointsOf(batch).size();
  EXPECT_LT(points, 10'000);
}

TEST(GlyphAtlas, StaysBoundedAndLeavesOldPagesToTheirUsers) {
  GlyphAtlas atlas;
  const GlyphAtlas::Request first{.codePoint = U'一', .size = 20};
  const GlyphAtlas::Glyph kept = atlas.Find(first);
  for (char32_t codePoint = U'国'; codePoint < U'国' + 150; ++codePoint) {
    ASSERT_TRUE(atlas.Find({.codePoint = codePoint, .size = 250}).page);
    ASSERT_LE(atlas.PageCount(), GlyphAtlas::kMostPages);
  }
  EXPECT_EQ(kept.page.use_count(), 1);
  EXPECT_EQ(atlas.Find(first).region.Size(), kept.region.Size());
}

// The phases of a glyph moving across the pixel grid share one large picture: asked in any order,
// and again after others have taken its place, each comes out as it does from a font asked once.
TEST(Font, AShiftedGlyphIsTheSameInWhateverOrderItsPhasesAreAsked) {
  const std::optional<FontFile> file = FontFinder().FindMain(false);
  ASSERT_TRUE(file);
  Font font(*file, false);
  const std::u32string glyphs = U"A9g国";
  const auto expectAlone = [&](int phase) {
    Font alone(*file, false);
    for (const char32_t codePoint : glyphs) {
      const GlyphPicture got = font.RenderShifted(codePoint, 22, phase);
      const GlyphPicture want = alone.RenderShifted(codePoint, 22, phase);
      EXPECT_EQ(got.left, want.left) << phase;
      EXPECT_EQ(got.top, want.top) << phase;
      EXPECT_EQ(got.bitmap.width, want.bitmap.width) << phase;
      EXPECT_TRUE(got.bitmap.pixels == want.bitmap.pixels) << phase;
    }
  };
  for (const int phase : {2, 0, 1}) expectAlone(phase);
  for (char32_t codePoint = U'a'; codePoint < U'a' + 20; ++codePoint) {
    font.RenderShifted(codePoint, 22, 1);
  }
  for (const int phase : {1, 2}) expectAlone(phase);
}

// A screen's text fills a few rows, and a page costs as much as it is tall; the largest glyph with
// the widest outline still finds room.
TEST(GlyphAtlas, PagesAreOnlyAsTallAsTheirGlyphsNeed) {
  GlyphAtlas atlas;
  const GlyphAtlas::Glyph small = atlas.Find({.codePoint = U'一', .size = 20});
  ASSERT_TRUE(small.page);
  EXPECT_LE(small.page->Size().height, small.page->Size().width / 2);
  const GlyphAtlas::Glyph large =
      atlas.Find({.codePoint = U'国', .size = GlyphAtlas::kLargestSize, .outline = 8});
  ASSERT_TRUE(large.page);
  EXPECT_GE(large.region.min.y, 0);
  EXPECT_LE(large.region.max.y, static_cast<float>(large.page->Size().height));
}

TEST(Markup, TagsNestAndOnlyCountWhereTheyAreSwitchedOn) {
  const std::string text = "<color=#FF000080>一<size=20><color=white>二</color>三</size></color>四";
  const auto runs = ParseMarkup(text);
  ASSERT_EQ(runs.size(), 4);
  EXPECT_EQ(runs[1].color, kWhite);
  EXPECT_EQ(runs[2].color, Color::Rgb(255, 0, 0, 128));
  EXPECT_EQ(runs[2].size, 20);
  EXPECT_FALSE(runs[3].color || runs[3].size);
  EXPECT_EQ(TextBlock(text, {.size = 10, .markup = true}, {}).Size(), (Vec2{60, 26}));
  EXPECT_EQ(TextBlock(text, {}, {}).Lines(), Lines{text});
}

TEST(Markup, UnknownTagsAndEscapedTextShowAsTheyStand) {
  for (const std::string text : {"1<2>", "<color=#12>", "<size=big>", "<b>", "<color=", "<"}) {
    EXPECT_EQ(StripMarkup(text), text);
  }
  for (const std::string name : {"<size=99>大", "</color>", "<<\u2060size=9>"}) {
    EXPECT_EQ(StripMarkup("<color=red>" + EscapeMarkup(name) + "</color>"), name);
  }
}

}  // namespace
}  // namespace quorvel
