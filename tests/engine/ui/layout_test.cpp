#include "engine/ui/widgets.h"
#include "support/screen_test.h"

namespace quorvel {
namespace {

using LayoutTest = ScreenTest;

TEST_F(LayoutTest, NestedLayoutsFitTheirShownChildrenAlsoWhileHidden) {
  const Ref<Node> column = Show(R"(
    <VerticalLayout top="0" fit="height" spacing="10" padding="0 5" active="false">
      <Node height="100"/>
      <Node height="999" active="false"/>
      <GridLayout name="grid" left="0" width="320" cell="100 50" spacing="10">
        <Repeat count="4"><Node name="${i}"/></Repeat>
      </GridLayout>
      <Node height="999" ignoreLayout="true"/>
    </VerticalLayout>)");
  RebuildLayout(column);
  EXPECT_EQ(column->Height(), 5 + 100 + 10 + 110 + 5);
  EXPECT_EQ(column->Child("grid/3")->CanvasRect(), (Rect{{0, 1055}, {100, 1105}}));

  column->Child("grid/0")->SetActive(false);
  column->SetActive(true);
  RunFrame();
  EXPECT_EQ(column->Height(), 170);
}

TEST_F(LayoutTest, AWrappedTextGetsTheRoomThatIsLeftAndTheHeightItNeeds) {
  const Ref<Node> row = Show(R"(
    <HorizontalLayout width="300" fit="height">
      <Node width="180"/>
      <Label name="text" flex="1" fit="height" wide="wrap" fontSize="30" text="一二三四五六七八九"/>
    </HorizontalLayout>)");
  EXPECT_EQ(row->Child("text")->Width(), 120);
  EXPECT_NEAR(row->Height(), 3 * 30 * 1.3, 2);
}

}  // namespace
}  // namespace quorvel
