#include "clubs/editors/counted_input.h"

#include "clubs/club_manager.h"
#include "engine/base/strings.h"
#include "engine/template/attributes.h"
#include "engine/template/theme.h"
#include "engine/ui/label.h"

namespace quorvel {

QUORVEL_COMPONENT(CountedInput);

void CountedInput::Configure(const Attributes& attributes) {
  attributes.Read("most", limit);
  attributes.Read("cuts", cuts);
}

void CountedInput::OnCreate() {
  input = Child<InputField>("Input");
  input->onChanged.Connect(this, [this](const std::string&) { ShowCount(); });
  SetLimit(limit);
}

void CountedInput::SetLimit(int value) {
  limit = value;
  input->SetLimit(cuts ? limit : 0);
  ShowCount();
}

bool CountedInput::CheckLength() const {
  if (!Fits()) ClubManager::Show("超出字数限制");
  return Fits();
}

bool CountedInput::Fits() const { return TextLength(input->Text()) <= static_cast<size_t>(limit); }

void CountedInput::ShowCount() {
  const Ref<Label> counter = Child<Label>("Length");
  counter->SetText(std::to_string(TextLength(input->Text())) + " / " + std::to_string(limit));
  counter->SetColor(ThemeColor(Fits() ? "dim" : "red"));
}

}  // namespace quorvel
