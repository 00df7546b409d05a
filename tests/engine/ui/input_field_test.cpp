#include "engine/ui/input_field.h"

#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/ui/input_router.h"
#include "support/screen_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using Event = InputEvent::Type;

class InputFieldTest : public ScreenTest {
 protected:
  // Ten Chinese characters fill a line of it, and three lines fill it.
  void ShowField(std::string_view attributes = "") {
    const Ref<Node> root = Show(fmt::format(R"(
      <Node><InputField name="field" left="100" bottom="600" width="400" height="156" {}>
        <Image color="card"/>
        <Label name="Placeholder" text="请输入" fontSize="40" align="topLeft"/>
        <Label name="Text" fontSize="40" align="topLeft" markup="true"/>
      </InputField></Node>)",
                                            attributes));
    field = root->Child<InputField>("field");
    field->onChanged.Connect(root, [this](const std::string& text) { fired.push_back(text); });
    field->onEndEdit.Connect(root,
                             [this](const std::string& text) { fired.push_back("end " + text); });
    field->onSubmit.Connect(root, [this] { fired.emplace_back("submit"); });
    Tap("/field");
  }

  void Send(InputEvent event) {
    Engine::Get().Post(std::move(event));
    RunFrame();
  }
  void Shortcut(char letter) { Send({.type = Event::Key, .key = Key{letter}, .control = true}); }
  Rect Caret() const { return InputRouter::Get().Caret().value(); }

  Ref<InputField> field;
  std::vector<std::string> fired;
};

TEST_F(InputFieldTest, CompositionShowsAtOnceAndCountsOnlyWhenCommitted) {
  ShowField(R"(limit="2")");
  EXPECT_THAT(VisibleTexts(), ElementsAre("请输入"));
  Send({.type = Event::Compose, .text = "pai ju"});
  PressKey(Key::Enter);
  EXPECT_THAT(VisibleTexts(), ElementsAre("pai ju"));
  Shot("engine-input-composing", 0);
  Send({.type = Event::Text, .text = "牌局名"});
  Send({.type = Event::Text, .text = "多"});
  PressKey(Key::Enter);
  EXPECT_THAT(fired, ElementsAre("牌局", "end 牌局", "submit"));
  EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, DragAndShiftSelectForTheClipboard) {
  ShowField();
  Type("一二三四五");
  Point(Event::Press, {142, 730});
  Point(Event::Move, {215, 730});
  Point(Event::Release, {215, 730});
  Shot("engine-input-selection", 0);
  Shortcut('x');
  EXPECT_EQ(Platform::Clipboard().GetText(), "二三");
  Send({.type = Event::Key, .key = Key::End, .shift = true});
  Shortcut('v');
  EXPECT_EQ(field->Text(), "一二三");
}

TEST_F(InputFieldTest, AMaskedTextIsNeitherShownNorCopied) {
  ShowField(R"(masked="true")");
  Platform::Clipboard().SetText("密码😀");
  Shortcut('v');
  Platform::Clipboard().SetText("别的");
  for (const char letter : {'a', 'c', 'x'}) Shortcut(letter);
  EXPECT_THAT(VisibleTexts(), ElementsAre("***"));
  EXPECT_EQ(Platform::Clipboard().GetText(), "别的");
  EXPECT_EQ(field->Text(), "密码😀");
}

TEST_F(InputFieldTest, ALongLineScrollsWithTheCaretAndStaysInsideTheField) {
  ShowField();
  const Bitmap empty = Engine::Get().Capture();
  Type("<size=99>一二三四五六七八九十一二三四五");
  EXPECT_NEAR(Caret().min.x, 500, 0.1);
  EXPECT_NEAR(Caret().Height(), 52, 0.1);
  const Bitmap full = Engine::Get().Capture();
  EXPECT_TRUE(full.Cropped(0, 0, 98, 1280).pixels == empty.Cropped(0, 0, 98, 1280).pixels);
  EXPECT_FALSE(full.pixels == empty.pixels);
  Shot("engine-input-scrolled", 0);
  PressKey(Key::Home);
  EXPECT_NEAR(Caret().min.x, 100, 0.1);
}

TEST_F(InputFieldTest, SeveralLinesWrapScrollAndTakeEnter) {
  ShowField(R"(multiLine="true")");
  Type("一二三四五六七八九十甲乙丙");
  for (const char* line : {"丁", "戊己"}) {
    PressKey(Key::Enter);
    Type(line);
  }
  EXPECT_NEAR(Caret().min.y, 600, 0.1);
  Shot("engine-input-lines", 0);
  for (int line = 0; line < 3; ++line) PressKey(Key::Up);
  EXPECT_NEAR(Caret().max.y, 756, 0.1);
  EXPECT_EQ(field->CaretPosition(), 1);
}

TEST_F(InputFieldTest, OnlyTheBlinkRedrawsAndACloneEditsItsOwnText) {
  ShowField();
  Type("甲");
  const int64_t drawn = Engine::Get().FramesDrawn();
  Wait(1.3);
  EXPECT_EQ(Engine::Get().FramesDrawn() - drawn, 2);

  field->node->Clone(field->node->Parent())->SetY(200);
  Fill("/field", "乙");
  EXPECT_THAT(VisibleTexts(), ElementsAre("甲", "乙"));
  EXPECT_THAT(fired, ElementsAre("甲", "end 甲"));
}

TEST_F(InputFieldTest, AListenerMayRewriteTheTextOrDestroyTheField) {
  ShowField();
  field->onChanged.Connect(field, [&](const std::string& text) {
    if (text == "12") field->SetText("9");
    if (text == "93") field->node->Destroy();
  });
  for (const char* digit : {"1", "2", "3", "4"}) Send({.type = Event::Text, .text = digit});
  EXPECT_THAT(fired, ElementsAre("1", "12", "9", "93"));
}

}  // namespace
}  // namespace quorvel
