#include "engine/text/text_editor.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using enum TextEditor::Way;
using enum TextEditor::Step;

TEST(TextEditor, TheRulesBindWhatIsInserted) {
  const std::tuple<TextEditor::Rules, std::string, std::string> cases[] = {
      {{.limit = 3}, "一二😀", "一二"},
      {{.limit = 4}, "一二😀三", "一二😀"},
      {{.limit = 3, .digitsOnly = true}, "-1a２.3 4", "123"},
      {{}, "一\r\n二\t\x7F", "一二"},
      {{.multiLine = true}, "一\r\n二", "一\n二"},
  };
  for (const auto& [rules, typed, text] : cases) {
    TextEditor editor;
    editor.rules = rules;
    editor.Insert(typed);
    EXPECT_EQ(editor.Text(), text);
  }
}

TEST(TextEditor, ALoadedTextMayPassTheLimitAndASelectionMakesRoom) {
  TextEditor editor;
  editor.rules = {.limit = 3, .digitsOnly = true};
  editor.SetText("12345");
  editor.Insert("6");
  editor.MoveTo(1, true);
  editor.Insert("x");
  EXPECT_EQ(editor.Text(), "12345");
  editor.Insert("789");
  EXPECT_EQ(editor.Text(), "178");
}

TEST(TextEditor, StepsTakeWholeCharactersAndWords) {
  TextEditor editor;
  editor.SetText("all in👍🏽👩\u200D💻");
  editor.Erase(Forward);
  editor.Erase(Back);
  EXPECT_EQ(editor.UnitsBeforeCaret(), 10);
  editor.Move(Back, Character, false);
  editor.Move(Back, Word, true);
  EXPECT_EQ(editor.SelectedText(), "in");
  editor.Move(Forward, Character, false);
  editor.Erase(Forward);
  EXPECT_EQ(editor.Text(), "all in");
}

TEST(TextEditor, UnfinishedTextShowsInPlaceOfTheSelectionUntilItIsCommitted) {
  TextEditor editor;
  editor.SetText("一二三");
  editor.MoveTo(1);
  editor.MoveTo(2, true);
  editor.Compose("pai");
  EXPECT_EQ(editor.Shown(), U"一pai三");
  EXPECT_EQ(editor.ShownCaret(), 4);
  EXPECT_EQ(editor.Text(), "一二三");
  editor.Insert("牌");
  EXPECT_EQ(editor.Shown(), U"一牌三");
}

}  // namespace
}  // namespace quorvel
