#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"

namespace quorvel {

// A text. It starts centred, on one line, and deaf to taps.
class Label : public Graphic {
 public:
  Label() { SetTakesHits(false); }

  const std::string& Text() const { return text; }
  void SetText(std::string_view value);
  // The text without its markup.
  std::string ShownText() const;

  const TextStyle& Style() const { return style; }
  int FontSize() const { return style.size; }
  void SetFontSize(int size) { Restyle(style.size, size); }
  void SetBold(bool bold) { Restyle(style.bold, bold); }
  // With markup on, pass whatever a player wrote through EscapeMarkup.
  void SetMarkup(bool markup) { Restyle(style.markup, markup); }
  void SetAlign(Align align) { Restyle(style.align, align); }
  void SetWide(WideText wide) { Restyle(style.wide, wide); }
  void SetTall(TallText tall) { Restyle(style.tall, tall); }
  void SetLineSpacing(float factor) { Restyle(style.lineSpacing, factor); }
  // Neither wraps nor truncates. A label that shortens or shrinks its one line keeps doing so.
  void AllowOverflow();

  const std::optional<TextOutline>& Outline() const { return outline; }
  void SetOutline(const std::optional<TextOutline>& value) { Change(outline, value); }

  // The width of its longest line unwrapped, and its height at the width it has.
  std::optional<float> PreferredSize(Axis axis) override;
  // The text as it lies in a box of that size.
  const TextBlock& Block(Vec2 box);
  void Paint(Painter& painter, const Rect& rect) override;

  // Paints in its place. An input field uses it to scroll the text and add its caret.
  void SetCustomPaint(Callback<Painter&, const Rect&> paint);

 protected:
  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Component> Copy() const override;
  // What an input field paints in its place follows the field.
  bool PaintsAlike() const override { return !customPaint; }

 private:
  template <class Value>
  void Restyle(Value& field, Value value) {
    if (Change(field, value)) ForgetLayout();
  }
  void ForgetLayout();

  std::string text;
  TextStyle style;
  std::optional<TextOutline> outline;
  TextBlock block;
  std::optional<Vec2> blockBox;
  std::optional<float> naturalWidth;
  Callback<Painter&, const Rect&> customPaint;
};

}  // namespace quorvel
