/*
 * Edits text held as code points, with a caret, an anchor and an unfinished composition. The
 * selection lies between anchor and caret, whichever comes first. Typing and erasing both end in
 * ReplaceSelection, while a composition is only laid over the text by Shown and is dropped by the
 * next Insert.
 */
#include "engine/text/text_editor.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/text/line_breaks.h"

namespace quorvel {
namespace {

// Counts UTF-16 units, of which a code point above 0xFFFF takes two.
size_t Units(std::u32string_view text) {
  return text.size() + std::ranges::count_if(text, [](char32_t each) { return each > 0xFFFF; });
}

bool IsControl(char32_t codePoint) {
  return codePoint < ' ' || (codePoint >= 0x7F && codePoint <= 0x9F);
}

}  // namespace

std::string TextEditor::Text() const { return ToUtf8(text); }

void TextEditor::SetText(std::string_view value) {
  // Compares with the old text, so it must come before the new one is set.
  const bool wasAtEnd = caret == text.size();
  text = ToCodePoints(value);
  MoveTo(wasAtEnd ? text.size() : caret);
}

size_t TextEditor::UnitsBeforeCaret() const {
  return Units(std::u32string_view(text).substr(0, caret));
}

TextEditor::Range TextEditor::Selection() const {
  return {std::min(caret, anchor), std::max(caret, anchor)};
}

std::string TextEditor::SelectedText() const {
  const auto [from, to] = Selection();
  return ToUtf8(text.substr(from, to - from));
}

void TextEditor::MoveTo(size_t place, bool select) {
  caret = std::min(place, text.size());
  if (!select) anchor = caret;
}

void TextEditor::Move(Way way, Step step, bool select) {
  const Range selection = Selection();
  // Without `select`, a step from a selection goes to its edge on that side, not beyond it.
  if (select || selection.IsEmpty()) return MoveTo(PlaceAfter(way, step), select);
  MoveTo(way == Way::Back ? selection.from : selection.to);
}

void TextEditor::SelectAll() {
  anchor = 0;
  caret = text.size();
}

void TextEditor::Insert(std::string_view typed) {
  composition.clear();
  std::u32string allowed = Allowed(typed);
  if (rules.limit > 0) {
    const auto limit = static_cast<size_t>(rules.limit);
    // The selection is about to be replaced, so its length is free again: with a limit of 10, 8 in
    // the text and 3 selected, 5 more fit. SetText applies no limit, so the text may exceed it,
    // and the min below keeps the subtraction from wrapping round.
    const size_t kept = Units(text) - TextLength(SelectedText());
    allowed = ToCodePoints(CutText(ToUtf8(allowed), limit - std::min(kept, limit)));
  }
  if (!allowed.empty()) ReplaceSelection(allowed);
}

void TextEditor::Erase(Way way, Step step) {
  // Moving the caret alone selects what the step covers. At the end of the text the selection
  // stays empty and nothing is erased.
  if (Selection().IsEmpty()) caret = PlaceAfter(way, step);
  ReplaceSelection({});
}

void TextEditor::Compose(std::string_view unfinished) { composition = ToCodePoints(unfinished); }

std::u32string TextEditor::Shown() const {
  if (!IsComposing()) return text;
  const auto [from, to] = Selection();
  return text.substr(0, from) + composition + text.substr(to);
}

TextEditor::Range TextEditor::Composition() const {
  // These are places in what Shown returns, not in the text itself.
  return {Selection().from, Selection().from + composition.size()};
}

std::u32string TextEditor::Allowed(std::string_view typed) const {
  std::u32string allowed;
  for (char32_t codePoint : ToCodePoints(typed)) {
    if (rules.digitsOnly) {
      // A Chinese input method may be set to full-width digits.
      if (codePoint >= U'０' && codePoint <= U'９') codePoint -= U'０' - U'0';
      if (codePoint >= '0' && codePoint <= '9') allowed += codePoint;
    } else if (!IsControl(codePoint) || (codePoint == '\n' && rules.multiLine)) {
      allowed += codePoint;
    }
  }
  return allowed;
}

size_t TextEditor::PlaceAfter(Way way, Step step) const {
  // Reads the characters on both sides, so it must not be asked about either end of the text.
  const auto isStop = [&](size_t place) {
    if (step == Step::Character) return !IsInsideCharacter(place);
    // From the start of "go now" a step forward passes the space and stops at 3.
    return text[place - 1] == '\n' || CanBreakBetween(text[place - 1], text[place]);
  };
  const size_t end = way == Way::Back ? 0 : text.size();
  size_t place = caret;
  while (place != end) {
    place = way == Way::Back ? place - 1 : place + 1;
    if (place != end && isStop(place)) break;
  }
  return place;
}

bool TextEditor::IsInsideCharacter(size_t place) const {
  return BelongTogether(text[place - 1], text[place]);
}

void TextEditor::ReplaceSelection(std::u32string_view with) {
  const auto [from, to] = Selection();
  text.replace(from, to - from, with);
  MoveTo(from + with.size());
}

}  // namespace quorvel
