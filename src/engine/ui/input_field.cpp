#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/platform/platform.h"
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
  if (text == value) return;
  text = value;
  editor.SetText(text);
  ShowText();
}

void InputField::SetMasked(bool value) {
  if (Change(masked, value)) ShowText();
}

void InputField::SetMultiLine(bool value) {
  if (Change(editor.rules.multiLine, value)) ShowText();
}

void InputField::SetLabels(Ref<Label> newTextLabel, Ref<Label> newPlaceholder) {
  if (textLabel) textLabel->SetCustomPaint({});
  textLabel = std::move(newTextLabel);
  placeholder = std::move(newPlaceholder);
  if (textLabel) {
    textLabel->SetCustomPaint(
        {this, [this](Painter& painter, const Rect& rect) { PaintText(painter, rect); }});
  }
  ShowText();
}

void InputField::Focus() { InputRouter::Get().SetFocus(this); }

bool InputField::IsFocused() const { return InputRouter::Get().Focused() == this; }

void InputField::HandleFocus(bool focused) {
  focusFrame = Clock::Frame();
  editor.Compose({});
  editor.MoveToEnd();
  ShowText();
  if (!focused) onEndEdit.Emit(std::string(text));
}

void InputField::HandlePress(Vec2 position) {
  // The press that starts the editing leaves the caret at the end.
  if (focusFrame != Clock::Frame()) MoveCaretTo(position, false);
}

bool InputField::WantsDrag(Vec2 travel) const {
  // An upright drag belongs to the form around the field, unless it has lines to select.
  return IsFocused() && (std::abs(travel.x) > std::abs(travel.y) ||
                         (IsMultiLine() && block.Size().y > 2.f * blockStyle.size));
}

void InputField::MoveCaretTo(Vec2 position, bool select) {
  if (!textLabel || editor.IsComposing()) return;
  LayOut();
  const Vec2 point = ToLocal(textLabel->node, position) - textLabel->node->LocalRect().min;
  editor.MoveTo(block.PlaceNear(point - scroll), select);
  ShowCaret();
}

bool InputField::HandleKey(const InputEvent& event) {
  const std::string before = editor.Text();
  if (event.type == InputEvent::Type::Text) {
    editor.Insert(event.text);
  } else if (event.type == InputEvent::Type::Compose) {
    editor.Compose(event.text);
  } else if (editor.IsComposing()) {
    return true;  // the keys are the input method's
  } else if (event.key == Key::Back || event.key == Key::Tab) {
    return false;
  } else if (event.key == Key::Enter && !IsMultiLine()) {
    InputRouter::Get().SetFocus(nullptr);
    onSubmit.Emit();
    return true;
  } else {
    ApplyKey(event);
  }
  ShowText();
  if (editor.Text() != before) {
    text = editor.Text();
    onChanged.Emit(std::string(text));
  }
  return true;
}

void InputField::ApplyKey(const InputEvent& event) {
  using enum TextEditor::Way;
  using enum TextEditor::Step;
  constexpr float kFar = 1e9f;
  // Steps by word would give away where a masked text has its spaces.
  const auto step = event.control && !masked ? Word : Character;
  const Rect caretRect = CaretInBox();
  const auto moveBy = [&](Vec2 offset) {
    editor.MoveTo(block.PlaceNear(caretRect.Center() + offset), event.shift);
  };
  const float line = caretRect.Height() * blockStyle.lineSpacing;
  switch (event.key) {
    case Key::Enter:
      return editor.Insert("\n");
    case Key::Backspace:
      return editor.Erase(Back, step);
    case Key::Delete:
      return editor.Erase(Forward, step);
    case Key::Left:
      return editor.Move(Back, step, event.shift);
    case Key::Right:
      return editor.Move(Forward, step, event.shift);
    case Key::Up:
      return moveBy({0, line});
    case Key::Down:
      return moveBy({0, -line});
    case Key::Home:
      return moveBy({-kFar, event.control ? kFar : 0});
    case Key::End:
      return moveBy({kFar, event.control ? -kFar : 0});
    default:
      if (event.control) ApplyShortcut(event.key);
  }
}

void InputField::ApplyShortcut(Key key) {
  if (key == Key{'a'}) editor.SelectAll();
  if (key == Key{'v'}) editor.Insert(Platform::Clipboard().GetText());
  if (masked || editor.Selection().IsEmpty()) return;
  if (key == Key{'c'} || key == Key{'x'}) Platform::Clipboard().SetText(editor.SelectedText());
  if (key == Key{'x'}) editor.Erase(TextEditor::Way::Back);
}

void InputField::Configure(const Attributes& attributes) {
  Control::Configure(attributes);
  attributes.Read("limit", editor.rules.limit);
  attributes.Read("masked", masked);
  attributes.Read("digitsOnly", editor.rules.digitsOnly);
  attributes.Read("multiLine", editor.rules.multiLine);
  SetLabels(Find<Label>("Text"), Find<Label>("Placeholder"));
  if (!textLabel) attributes.Fail("an input field needs a label named Text");
}

void InputField::RemapRefs(const CloneMap& map) {
  Control::RemapRefs(map);
  map.Remap(textLabel);
  map.Remap(placeholder);
  editor.Compose({});
  SetLabels(textLabel, placeholder);
}

}  // namespace quorvel
