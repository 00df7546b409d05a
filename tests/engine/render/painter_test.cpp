#include "engine/render/painter.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/text/text_block.h"

namespace quorvel {
namespace {

class PainterTest : public testing::Test {
 protected:
  DrawList list;
  Painter painter{list, 1};
  Sprite sprite = Sprite::From(Bitmap(64, 64), "square", Insets::All(8));
  const Rect box{{100, 100}, {164, 164}};
};

TEST_F(PainterTest, ShapesAndTextShareABatchUntilAPictureOrACuttingClip) {
  painter.FillRect(box, kWhite, 8);
  TextBlock("牌局", {}, box.Size()).Draw(painter, box.min, kWhite);
  painter.state.clip = box.Grown(50);
  painter.StrokeRect(box, kWhite, 2);
  EXPECT_EQ(list.Batches().size(), 1);

  painter.FillRect(box.Grown(60), kWhite);
  EXPECT_EQ(list.Batches().size(), 2);
  painter.DrawSprite(sprite, box, kWhite);
  painter.DrawSliced(sprite, box, kWhite);
  EXPECT_EQ(list.Batches().size(), 3);
}

TEST_F(PainterTest, WhatCannotBeSeenIsLeftOut) {
  painter.FillRect(box, kClear);
  painter.FillRect({box.max, box.min}, kWhite);
  painter.FillRect({box.min, {NAN, INFINITY}}, kWhite, 4);
  painter.FillArc(box.min, 20, 4, 0, NAN, kWhite);
  painter.DrawMesh({});
  painter.state.clip = {{400, 400}, {500, 500}};
  painter.DrawRadial(sprite, box, kWhite, 0, 90);
  TextBlock("牌局", {}, box.Size()).Draw(painter, box.min, kWhite);
  painter.state = {.transform = Transform::From({}, {0, 1}, 0)};
  painter.DrawSliced(sprite, box, kWhite);
  EXPECT_TRUE(list.Batches().empty());
}

TEST_F(PainterTest, AHairlineCoversOneWholePixelWhereverItLies) {
  Painter small(list, 0.4f);
  for (const float y : {100.f, 100.6f, 101.2f, 101.9f}) {
    list.Clear();
    small.FillRect({{0, y}, {720, y + 1}}, kWhite);
    std::set<float> rows;
    for (const auto& point : list.PointsOf(0)) rows.insert(point.position.y);
    const float top = std::floor(*rows.begin());
    EXPECT_EQ(rows, (std::set{top, top + 1})) << y;
  }
}

TEST_F(PainterTest, AShrunkPictureUsesASmallerLevel) {
  for (const float side : {128.f, 40.f, 32.f, 8.f}) {
    painter.DrawSprite(sprite, {{}, {side, side}}, kWhite);
  }
  std::vector<int> levels;
  for (const auto& batch : list.Batches()) levels.push_back(batch.level);
  EXPECT_EQ(levels, (std::vector{0, 1, 3}));
}

TEST_F(PainterTest, TrianglesWithBadIndicesAreDropped) {
  painter.DrawMesh({{{{0, 0}}, {{9, 0}}, {{0, 9}}}, {0, 1, 3, 0, 1, 2, -1, 1, 2, 0}});
  EXPECT_TRUE(std::ranges::equal(list.IndicesOf(0), std::vector{0, 1, 2}));
}

}  // namespace
}  // namespace quorvel
