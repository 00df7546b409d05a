#include "engine/ui/input_field.h"

#include "engine/base/strings.h"
#include "engine/scene/clone_map.h"
#include "engine/template/attributes.h"
#include "engine/ui/input_router.h"

namespace quorvel {

QUORVEL_COMPONENT(InputField);

void InputField::SetText(std::string_view value) {
  if (text == value) return;
  SetTextSilently(value);
  onChanged.Emit(std::string(text));
}

void InputField::SetTextSilently(std::string_view value) {
  text = value;
  ShowText();
}

void InputField::SetMasked(bool value) {
  masked = value;
  ShowText();
}

void InputField::SetLabels(Ref<Label> newTextLabel, Ref<Label> newPlaceholder) {
  textLabel = std::move(newTextLabel);
  placeholder = std::move(newPlaceholder);
  ShowText();
}

void InputField::Focus() { InputRouter::Get().SetFocus(this); }

bool InputField::IsFocused() const { return InputRouter::Get().Focused() == this; }

void InputField::HandleFocus(bool focused) {
  if (!focused) onEndEdit.Emit(std::string(text));
}

bool InputField::HandleKey(const InputEvent& event) {
  if (event.type == InputEvent::Type::Text) {
    SetText(CutText(text + event.text, limit > 0 ? limit : SIZE_MAX));
  } else if (event.key == Key::Backspace && !text.empty()) {
    SetText(CutText(text, TextLength(text) - 1));
  } else if (event.key == Key::Enter) {
    InputRouter::Get().SetFocus(nullptr);
    onSubmit.Emit();
  }
  return event.key != Key::Back && event.key != Key::Tab;
}

void InputField::ShowText() {
  if (textLabel) textLabel->SetText(masked ? std::string(TextLength(text), '*') : text);
  if (placeholder) placeholder->SetEnabled(text.empty());
}

void InputField::Configure(const Attributes& attributes) {
  Control::Configure(attributes);
  attributes.Read("limit", limit);
  attributes.Read("masked", masked);
  attributes.Read("digitsOnly", digitsOnly);
  attributes.Read("multiLine", multiLine);
  textLabel = Find<Label>("Text");
  placeholder = Find<Label>("Placeholder");
  if (!textLabel) attributes.Fail("an input field needs a label named Text");
}

void InputField::RemapRefs(const CloneMap& map) {
  Control::RemapRefs(map);
  map.Remap(textLabel);
  map.Remap(placeholder);
}

}  // namespace quorvel
