#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// A text being edited, with its caret, selection and the input method's unfinished text. Places
// count code points.
class TextEditor {
 public:
  // They bind only what is inserted.
  struct Rules {
    int limit = 0;  // in UTF-16 units; 0 is no limit
    bool digitsOnly = false;
    bool multiLine = false;
  };

  enum class Step { Character, Word };
  enum class Way { Back, Forward };

  struct Range {
    size_t from = 0;
    size_t to = 0;

    bool IsEmpty() const { return from == to; }
  };

  std::string Text() const;
  // A caret at the end stays at the end; any other keeps its place if it can.
  void SetText(std::string_view value);

  size_t Caret() const { return caret; }
  // How many UTF-16 units lie before the caret.
  size_t UnitsBeforeCaret() const;
  Range Selection() const;
  std::string SelectedText() const;

  // With `select`, the other end of the selection stays where it is.
  void MoveTo(size_t place, bool select = false);
  void MoveToEnd() { MoveTo(text.size()); }
  void Move(Way way, Step step, bool select);
  void SelectAll();

  // Replaces the selection with as much as the rules allow; with nothing allowed, nothing happens.
  void Insert(std::string_view typed);
  // Erases the selection, or else one step from the caret.
  void Erase(Way way, Step step = Step::Character);

  // The unfinished text shows in place of the selection, and is no part of Text.
  void Compose(std::string_view unfinished);
  bool IsComposing() const { return !composition.empty(); }
  std::u32string Shown() const;
  // Where the unfinished text lies in Shown.
  Range Composition() const;
  size_t ShownCaret() const { return IsComposing() ? Composition().to : caret; }

  Rules rules;

 private:
  std::u32string Allowed(std::string_view typed) const;
  size_t PlaceAfter(Way way, Step step) const;
  bool IsInsideCharacter(size_t place) const;
  void ReplaceSelection(std::u32string_view with);

  std::u32string text;
  std::u32string composition;
  size_t caret = 0;
  size_t anchor = 0;
};

}  // namespace quorvel
