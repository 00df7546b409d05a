#pragma once

#include "engine/text/text_editor.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace quorvel {

// An editable text. It shows it in its child "Text", or its child "Placeholder" while it is empty.
class InputField : public Control {
 public:
  struct CaretStyle {
    Color color{0.91f, 0.84f, 0.55f, 1};
    Color selectionColor{0.79f, 0.66f, 0.38f, 0.45f};
    float width = 2;
    float blinksPerSecond = 0.85f;

    bool operator==(const CaretStyle&) const = default;
  };

  InputField() { SetShowsFeedback(false); }

  const std::string& Text() const { return text; }
  // Fires at once on a real change, hidden or not. The limit and the digits rule bind only what
  // the user types, so a loaded value is never cut.
  void SetText(std::string_view value);
  void SetTextSilently(std::string_view value);

  // In UTF-16 units; 0 is no limit.
  int Limit() const { return editor.rules.limit; }
  void SetLimit(int units) { editor.rules.limit = units; }
  // A masked text shows as stars and cannot be copied.
  void SetMasked(bool value);
  void SetDigitsOnly(bool value) { editor.rules.digitsOnly = value; }
  bool IsMultiLine() const { return editor.rules.multiLine; }
  void SetMultiLine(bool value);

  Ref<Label> TextLabel() const { return textLabel; }
  Ref<Label> Placeholder() const { return placeholder; }
  // For fields made in code; the placeholder may be empty.
  void SetLabels(Ref<Label> newTextLabel, Ref<Label> newPlaceholder);

  void Focus();
  bool IsFocused() const;
  // The length of the text before the caret, in UTF-16 units.
  size_t CaretPosition() const { return editor.UnitsBeforeCaret(); }

  const CaretStyle& GetCaretStyle() const { return caret; }
  void SetCaretStyle(const CaretStyle& value) { Change(caret, value); }

  Signal<const std::string&> onChanged;
  // Enter was pressed in a one-line field, or the field lost the keyboard.
  Signal<const std::string&> onEndEdit;
  // Enter was pressed in a one-line field; after onEndEdit.
  Signal<> onSubmit;

 private:
  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Component> Copy() const override { return std::make_unique<InputField>(*this); }
  void RemapRefs(const CloneMap& map) override;
  void OnFrame() override;

  bool EditsText() const override { return true; }
  Rect CaretRect() const override;
  void HandleFocus(bool focused) override;
  void HandlePress(Vec2 position) override;
  bool WantsDrag(Vec2 travel) const override;
  void HandleDragStart(Vec2 pressPosition) override { MoveCaretTo(pressPosition, false); }
  void HandleDrag(Vec2 position) override { MoveCaretTo(position, true); }
  bool HandleWheel(Vec2 notches) override;
  bool HandleKey(const InputEvent& event) override;
  void ApplyKey(const InputEvent& event);
  void ApplyShortcut(Key key);
  void MoveCaretTo(Vec2 position, bool select);

  void ShowText();
  // Lights the caret and brings it into view.
  void ShowCaret();
  void LayOut();
  void Scroll();
  Rect CaretInBox();
  void PaintText(Painter& painter, const Rect& rect);
  void PaintMarks(Painter& painter, Vec2 corner) const;

  std::string text;
  CaretStyle caret;
  TextEditor editor;
  bool masked = false;
  Ref<Label> textLabel;
  Ref<Label> placeholder;

  // The shown text in the label's box, and what it was laid out from.
  TextBlock block;
  std::string blockText;
  TextStyle blockStyle;
  std::optional<Vec2> blockBox;

  Vec2 scroll;
  bool followsCaret = false;
  bool caretLit = true;
  double blinkStart = 0;
  int64_t focusFrame = -1;
};

}  // namespace quorvel
