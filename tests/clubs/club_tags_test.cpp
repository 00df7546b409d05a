#include <fmt/core.h>

#include "clubs/tags/club_tag_display.h"
#include "clubs/tags/club_tag_item_ui.h"
#include "support/screen_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Tags = std::vector<std::string>;
using ClubTagsTest = ScreenTest;

TEST(ClubTagListTest, ReadsLooselyAndWritesStrictly) {
  const std::pair<const char*, Tags> cases[] = {
      {"", {}},
      {"| |", {}},
      {" Fast | |Deep ", {"Fast", "Deep"}},
      {"a|b|c|d|e|f", {"a", "b", "c", "d"}},
      {"Deep+3|Deep + 12|A+B+3", {"Deep", "Deep", "A+B"}},
      {"+3|VIP+|A+B", {"+3", "VIP+", "A+B"}},
  };
  for (const auto& [raw, tags] : cases) EXPECT_EQ(ClubTagDisplay::Split(raw), tags) << raw;

  EXPECT_EQ(ClubTagDisplay::Join({" a|b ", "", "|", "c"}), "ab|c");
  EXPECT_EQ(ClubTagDisplay::Join({"a", "b", "c", "d", "e"}), "a|b|c|d");
}

TEST_F(ClubTagsTest, FourSlotsSqueezeOrWrapInANarrowRow) {
  const struct {
    int slot, row;
    Vec2 fourth;
  } cases[] = {
      {100, 600, {324, 0}}, {100, 300, {292, 0}}, {120, 200, {0, -42}}, {100, 100, {324, 0}}};
  for (const auto& each : cases) {
    const Ref<Node> row = Show(fmt::format(R"(<Node name="Row" size="{} 36"><Repeat count="3">
        <Node name="tip${{n}}" left="0" size="{} 36"><Label name="Label"/></Node>
      </Repeat></Node>)",
                                           each.row, each.slot));
    const auto apply = [&](const char* raw) {
      ClubTagDisplay::Apply(raw, row->ChildAt(0), row->ChildAt(1), row->ChildAt(2));
    };
    apply("a|b|c|d|e");
    EXPECT_THAT(VisibleTexts(), ElementsAre("a", "b", "c", "d"));
    EXPECT_NEAR((row->Child("tip4")->Position() - each.fourth).Length(), 0, 0.01) << each.row;
    apply("x");
    EXPECT_THAT(VisibleTexts(), ElementsAre("x"));
    apply("a|b|c|d");
    EXPECT_EQ(row->ChildCount(), 4);
    apply("");
    EXPECT_THAT(VisibleTexts(), IsEmpty());
    row->Destroy();
  }
}

TEST_F(ClubTagsTest, ChipsShareTheWidthWithinBounds) {
  const Ref<Node> content = Show(R"(<HorizontalLayout size="100 300"><Node/></HorizontalLayout>)");
  const std::pair<float, float> cases[] = {{100, 150}, {300, 288}, {330, 152}, {800, 340}};
  for (const auto& [width, chip] : cases) {
    content->SetWidth(width);
    ClubTagItemUi::EnsureChipLayout(content);
    EXPECT_EQ(content->ChildAt(0)->Size(), (Vec2{chip, 56})) << width;
  }
}

}  // namespace
}  // namespace quorvel
