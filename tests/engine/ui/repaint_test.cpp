#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/anim/tween.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/scene/stage.h"
#include "engine/template/template.h"
#include "engine/ui/widgets.h"

namespace quorvel {
namespace {

constexpr int64_t kWholeCanvas = 720 * 1280;

// The software rasteriser blends flat colour one way and a texture another, a level apart at most,
// and a shape drawn beside text shares the text's texture. What is painted next to a shape can
// differ between a repaint of a part and of the whole, so one level is not a difference.
bool Differ(Pixel a, Pixel b) {
  const auto far = [](uint8_t x, uint8_t y) { return std::abs(x - y) > 1; };
  return far(a.r, b.r) || far(a.g, b.g) || far(a.b, b.b);
}

// Paints a colour that it reads from a field that nothing marks, and fails once when told to.
class Faulty : public Widget {
 public:
  void Paint(Painter& painter, const Rect& rect) override {
    if (std::exchange(fails, false)) throw std::runtime_error("a paint that fails");
    painter.FillRect(rect, color);
  }

  Color color = kWhite;
  bool fails = false;
};

// A window that repaints only what changed, checked against the whole canvas painted afresh.
class RepaintTest : public testing::Test {
 protected:
  RepaintTest() {
    scene = InstantiateXml(R"(
      <Node>
        <Image color="card"/>
        <Image name="Box" color="gold" radius="12" size="120 80" x="-200" y="300"/>
        <Label name="Text" text="底池:1240" fontSize="40" size="300 60" x="120" y="300"/>
        <Image name="Ring" color="teal" radial="0.7" border="8" size="140 140"/>
        <HorizontalLayout name="Row" size="600 80" y="-150" spacing="10">
          <Label name="Word" text="弃牌" fit="width" fontSize="30"/>
          <Image name="Chip" color="red" width="80" radius="40"/>
          <Image name="Bar" color="teal" flex="1"/>
        </HorizontalLayout>
        <Node name="Clip" clip="true" size="300 120" x="-150" y="-300">
          <Image color="#E6BD52" size="400 100" radius="20"/>
        </Node>
        <ScrollColumn name="List" size="400 300" y="-480">
          <Repeat count="8">
            <Image name="Item${i}" color="slate" height="88"><Label text="第${n}行"/></Image>
          </Repeat>
        </ScrollColumn>
      </Node>)",
                           Stage::Get().SceneLayer());
    InstantiateXml(R"(<Image name="Toast" color="#000000A0" size="300 100" x="-150" y="260"/>)",
                   Stage::Get().PersistentLayer());
    engine.Step();
  }

  template <class T = Node>
  Ref<T> Part(std::string_view path) const {
    if constexpr (std::is_same_v<T, Node>) {
      return scene->Child(path);
    } else {
      return scene->Child<T>(path);
    }
  }

  // Runs frames, and after each compares what the window shows with the canvas painted whole.
  void ExpectSameAsWhole(std::string_view what, int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      const int64_t before = engine.PixelsPainted();
      engine.Step();
      EXPECT_LT(engine.PixelsPainted() - before, kWholeCanvas) << what << " repainted all";
      ExpectNoStalePixel(fmt::format("{}, frame {}", what, frame));
    }
  }

  void ExpectNoStalePixel(std::string_view what) {
    const Bitmap shown = engine.Shown();
    const Bitmap whole = engine.Capture();
    ASSERT_EQ(shown.pixels.size(), whole.pixels.size());
    int stale = 0;
    int first = -1;
    for (size_t i = 0; i < shown.pixels.size(); ++i) {
      if (Differ(shown.pixels[i], whole.pixels[i]) && stale++ == 0) first = static_cast<int>(i);
    }
    EXPECT_EQ(stale, 0) << what << ": the first stale pixel at (" << first % shown.width << ", "
                        << first / shown.width << ")";
  }

  Platform platform{Platform::Kind::Recording};
  Engine engine{std::make_unique<Window>(Window::Kind::Software, "")};
  Ref<Node> scene;
};

TEST_F(RepaintTest, EveryKindOfChangeRepaintsWhatItCoveredAndCovers) {
  const struct {
    const char* what;
    std::function<void()> change;
    int frames = 1;
  } cases[] = {
      {"a move under the persistent layer",
       [&] {
         Part("Box")->SetPosition({-120, 270});
       }},
      {"a colour", [&] { Part<Image>("Box")->SetColor(kWhite); }},
      {"a text change", [&] { Part<Label>("Text")->SetText("底池:98765432"); }},
      {"a shorter text", [&] { Part<Label>("Text")->SetText("0"); }},
      {"a hide", [&] { Part("Text")->SetActive(false); }},
      {"a show", [&] { Part("Text")->SetActive(true); }},
      {"a fill amount", [&] { Part<Image>("Ring")->SetFillAmount(0.25f); }},
      {"a size",
       [&] {
         Part("Ring")->SetSize({60, 60});
       }},
      {"a tween's steps",
       [&] {
         tween::Move(Part("Ring"), {200, -20}, 0.1f);
       },
       8},
      {"a layout that moves a neighbour", [&] { Part<Label>("Row/Word")->SetText("加注到全下"); }},
      {"a fade", [&] { Part("Row")->Add<CanvasGroup>()->SetAlpha(0.4f); }},
      {"a fitted text's largest size",
       [&] {
         Part<ContentFitter>("Row/Word")->SetMaxSize({40, 1e9f});
       }},
      {"a share of the room", [&] { Part<LayoutElement>("Row/Bar")->SetFlex(0); }},
      {"a child leaving the layout", [&] { Part<LayoutElement>("Row/Bar")->SetIgnored(true); }},
      {"a clip",
       [&] {
         Part("Clip")->SetSize({120, 60});
       }},
      {"sibling order", [&] { Part("Box")->SetSiblingIndex(0); }},
      {"a scroll", [&] { Part<ScrollView>("List")->ScrollTo(130); }},
      {"a node moving out of a clipped scroll view",
       [&] {
         Part("List/Viewport/Content/Item2")->SetParentInPlace(scene);
         Part("Item2")->SetPosition({150, -180});
       }},
      {"a destroyed node", [&] { Part("Ring")->Destroy(); }},
      {"a persistent node", [&] { Stage::Get().PersistentLayer()->Child("Toast")->SetX(20); }},
  };
  ExpectSameAsWhole("the first painting");
  for (const auto& each : cases) {
    // Each case starts from a whole painting, so that a stale pixel shows where it arose.
    Stage::Get().Invalidate();
    engine.Step();
    each.change();
    ExpectSameAsWhole(each.what, each.frames);
  }
}

// A repaint draws each node where the last painting placed it, unless it or a node above it
// changed since. These move, scale and fade nodes and change what lies below them, at once or in
// later frames, with no whole painting in between.
TEST_F(RepaintTest, WhatLiesBelowAChangedNodeIsRepaintedWhereItIsNow) {
  InstantiateXml(R"(<Image name="Tag" color="slate" size="40 24" x="30"/>)", Part("Box"));
  InstantiateXml(R"(<Image name="Dot" color="white" size="24 24"/>)", Part("Row/Chip"));
  const Ref<Image> tag = Part<Image>("Box/Tag");
  const Ref<Image> dot = Part<Image>("Row/Chip/Dot");
  const Ref<CanvasGroup> fade = Part("Box")->Add<CanvasGroup>();
  const Color gold{0.9f, 0.75f, 0.3f, 1};
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"a move",
       [&] {
         Part("Box")->SetPosition({-100, 200});
       }},
      {"a change below the moved node", [&] { tag->SetColor(gold); }},
      {"a move and a change below it at once",
       [&] {
         Part("Box")->SetPosition({-60, 150});
         tag->SetColor(kWhite);
       }},
      {"a scale and a change below it at once",
       [&] {
         Part("Box")->SetScale(1.5f);
         tag->SetColor(gold);
       }},
      {"a layout's move and a change below the moved node at once",
       [&] {
         Part<Label>("Row/Word")->SetText("加注到全下");
         dot->SetColor(gold);
       }},
      {"a change below the node that the layout moved", [&] { dot->SetColor(kBlack); }},
      {"a fade to nothing and a change below it",
       [&] {
         fade->SetAlpha(0);
         tag->SetColor(kBlack);
       }},
      {"a change below the faded node", [&] { tag->SetColor(kWhite); }},
      {"the fade undone", [&] { fade->SetAlpha(1); }},
      {"a change below the node shown again", [&] { tag->SetColor(gold); }},
  };
  ExpectSameAsWhole("the first painting");
  for (const auto& each : cases) {
    each.change();
    ExpectSameAsWhole(each.what);
  }
}

TEST_F(RepaintTest, AFrameWhereOnlyARingTurnsRepaintsOnlyTheRing) {
  const Ref<Image> ring = Part<Image>("Ring");
  const int64_t before = engine.PixelsPainted();
  for (int frame = 1; frame <= 10; ++frame) {
    ring->SetFillAmount(1 - 0.05f * static_cast<float>(frame));
    engine.Step();
  }
  EXPECT_LE(engine.PixelsPainted() - before, 10 * 150 * 150);
}

TEST_F(RepaintTest, APaintThatFailsIsMadeGoodByRepaintingAllNextFrame) {
  const Ref<Faulty> faulty = Part("Box")->Add<Faulty>();
  engine.Step();
  faulty->fails = true;
  Part<Label>("Text")->SetText("底池:7");
  Part("Box")->SetSize({130, 80});
  engine.Step();
  const int64_t before = engine.PixelsPainted();
  engine.Step();
  EXPECT_EQ(engine.PixelsPainted() - before, kWholeCanvas);
  ExpectNoStalePixel("after the failed paint");
}

TEST_F(RepaintTest, TheCheckFindsAChangeThatWasNotMarkedAndMendsIt) {
  const Ref<Faulty> faulty = Part("Box")->Add<Faulty>();
  engine.Step();
  EXPECT_TRUE(engine.CheckRepaint().IsEmpty());
  faulty->color = kBlack;
  engine.Step();
  // The box, in pixels from the top left.
  const Rect box = Part("Box")->CanvasRect();
  const Rect stale = engine.CheckRepaint();
  EXPECT_NEAR(stale.min.x, box.min.x, 1);
  EXPECT_NEAR(stale.max.x, box.max.x, 1);
  EXPECT_NEAR(stale.min.y, kCanvasSize.y - box.max.y, 1);
  EXPECT_NEAR(stale.max.y, kCanvasSize.y - box.min.y, 1);
  EXPECT_TRUE(engine.CheckRepaint().IsEmpty());
  ExpectNoStalePixel("after the check");
}

}  // namespace
}  // namespace quorvel
