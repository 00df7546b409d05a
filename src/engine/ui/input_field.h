#pragma once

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
  };

  InputField() { SetShowsFeedback(false); }

  const std::string& Text() const { return text; }
  // Fires at once on a real change, hidden or not. The limit and the digits rule bind only what
  // the user types, so a loaded value is never cut.
  void SetText(std::string_view value);
  void SetTextSilently(std::string_view value);

  // In UTF-16 units; 0 is no limit.
  int Limit() const { return limit; }
  void SetLimit(int units) { limit = units; }
  void SetMasked(bool value);
  void SetDigitsOnly(bool value) { digitsOnly = value; }
  bool IsMultiLine() const { return multiLine; }
  void SetMultiLine(bool value) { multiLine = value; }

  Ref<Label> TextLabel() const { return textLabel; }
  Ref<Label> Placeholder() const { return placeholder; }
  // For fields made in code; the placeholder may be empty.
  void SetLabels(Ref<Label> newTextLabel, Ref<Label> newPlaceholder);

  void Focus();
  bool IsFocused() const;

  CaretStyle caret;
  Signal<const std::string&> onChanged;
  // Enter was pressed in a one-line field, or the field lost the keyboard.
  Signal<const std::string&> onEndEdit;
  // Enter was pressed in a one-line field; after onEndEdit.
  Signal<> onSubmit;

 private:
  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Component> Copy() const override { return std::make_unique<InputField>(*this); }
  void RemapRefs(const CloneMap& map) override;
  bool EditsText() const override { return true; }
  void HandleFocus(bool focused) override;
  bool HandleKey(const InputEvent& event) override;
  void ShowText();

  std::string text;
  int limit = 0;
  bool masked = false;
  bool digitsOnly = false;
  bool multiLine = false;
  Ref<Label> textLabel;
  Ref<Label> placeholder;
};

}  // namespace quorvel
