#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/strings.h"
#include "engine/ui/input_field.h"

namespace quorvel {
namespace {

// As shares of the line's height.
constexpr float kCaretInset = 0.08f;
constexpr float kUnderline = 0.05f;

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

}  // namespace

void InputField::ShowText() {
  std::u32string shown = editor.Shown();
  if (masked) std::ranges::fill(shown, U'*');
  if (!IsMultiLine()) std::ranges::replace(shown, U'\n', U' ');
  if (textLabel) textLabel->SetText(ToUtf8(shown));
  if (placeholder) placeholder->SetEnabled(shown.empty());
  ShowCaret();
}

void InputField::ShowCaret() {
  blinkStart = Clock::Now();
  caretLit = true;
  followsCaret = true;
  Redraw();
}

void InputField::OnFrame() {
  if (!IsFocused()) return;
  const double blinks = (Clock::Now() - blinkStart) * caret.blinksPerSecond;
  Change(caretLit, blinks - std::floor(blinks) < 0.5);
  // The caret turns on and off at every half blink.
  if (caret.blinksPerSecond > 0) {
    const double halves = std::floor(blinks * 2) + 1;
    WakeIn(halves / (2 * caret.blinksPerSecond) - (Clock::Now() - blinkStart));
  }
}

void InputField::LayOut() {
  if (!textLabel) return;
  // Whatever the label is set to, all of the text is there to scroll to and none of it is markup.
  TextStyle style = textLabel->Style();
  style.markup = false;
  style.wide = IsMultiLine() ? WideText::Wrap : WideText::Overflow;
  style.tall = TallText::Overflow;
  const Vec2 box = textLabel->node->Size();
  if (blockText != textLabel->Text() || blockStyle != style || blockBox != box) {
    blockText = textLabel->Text();
    blockStyle = style;
    blockBox = box;
    block = TextBlock(blockText, style, box);
  }
  Scroll();
}

void InputField::Scroll() {
  const Vec2 box = blockBox.value_or(Vec2{});
  const Axis axis = IsMultiLine() ? kY : kX;
  const Rect bounds = block.Bounds();
  const float least = box[axis] - bounds.max[axis];
  const float most = -bounds.min[axis];
  float offset = std::exchange(scroll, {})[axis];
  if (!(least < most)) return;

  if (!IsFocused()) {
    offset = axis == kX ? most : least;
  } else if (std::exchange(followsCaret, false)) {
    const Rect at = block.CaretAt(editor.ShownCaret());
    offset = std::max(std::min(offset, box[axis] - at.max[axis]), -at.min[axis]);
  }
  scroll[axis] = std::clamp(offset, least, most);
}

bool InputField::HandleWheel(Vec2 notches) {
  if (!IsFocused() || !IsMultiLine()) return false;
  const float line = CaretInBox().Height();
  const Vec2 before = scroll;
  scroll.y -= notches.y * line;
  Scroll();
  Redraw();
  return scroll != before;
}

Rect InputField::CaretInBox() {
  LayOut();
  return block.CaretAt(editor.ShownCaret());
}

Rect InputField::CaretRect() const {
  if (!textLabel) return node->CanvasRect();
  const Vec2 corner = textLabel->node->LocalRect().min + scroll;
  return textLabel->node->ToCanvas().Apply(Moved(block.CaretAt(editor.ShownCaret()), corner));
}

void InputField::PaintText(Painter& painter, const Rect& rect) {
  LayOut();
  const Painter::State outer = painter.state;
  // There is room for the caret at either end, and one line is never cut by a low box.
  const Vec2 spare{caret.width, IsMultiLine() ? 0 : block.Size().y};
  const Rect window = outer.transform.Apply(Rect{rect.min - spare, rect.max + spare});
  painter.state.clip = outer.clip.Intersection(window);

  const Vec2 corner = rect.min + scroll;
  if (IsFocused()) PaintMarks(painter, corner);
  block.Draw(painter, corner, textLabel->GetColor(), textLabel->Outline());
  painter.state = outer;
}

void InputField::PaintMarks(Painter& painter, Vec2 corner) const {
  const auto [from, to] = editor.IsComposing() ? editor.Composition() : editor.Selection();
  for (Rect range : block.RangeRects(from, to)) {
    if (editor.IsComposing()) range.max.y = range.min.y + range.Height() * kUnderline;
    painter.FillRect(Moved(range, corner),
                     editor.IsComposing() ? textLabel->GetColor() : caret.selectionColor);
  }
  if (!caretLit || (from != to && !editor.IsComposing())) return;
  const Rect at = Moved(block.CaretAt(editor.ShownCaret()), corner);
  const Vec2 growth{caret.width / 2, -at.Height() * kCaretInset};
  painter.FillRect({at.min - growth, at.max + growth}, caret.color);
}

}  // namespace quorvel
