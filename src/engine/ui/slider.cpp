#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/base/numbers.h"
#include "engine/scene/clone_map.h"
#include "engine/template/attributes.h"

namespace quorvel {
namespace {

constexpr double kKeyStepsPerRange = 50;

}  // namespace

QUORVEL_COMPONENT(Slider);

int Slider::WholeValue() const { return ToInt(std::round(value)); }

void Slider::SetValue(double newValue) {
  const double before = value;
  SetValueSilently(newValue);
  if (value != before) onChanged.Emit(value);
}

void Slider::SetValueSilently(double newValue) {
  if (std::isnan(newValue)) return;
  value = std::clamp(wholeNumbers ? std::round(newValue) : newValue, min, max);
  ShowValue();
}

void Slider::SetRange(double newMin, double newMax) {
  min = newMin;
  max = std::max(newMin, newMax);
  SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers = whole;
  SetValue(value);
}

void Slider::ShowValue() {
  const float share = max > min ? static_cast<float>((value - min) / (max - min)) : 0;
  const auto span = [this](const Ref<Node>& part, float from, float to) {
    if (!part) return;
    Vec2 low = part->AnchorMin();
    Vec2 high = part->AnchorMax();
    low[axis] = from;
    high[axis] = to;
    part->SetAnchors(low, high);
  };
  span(fill, 0, share);
  span(handle, share, share);
}

double Slider::ValueAt(Vec2 position) const {
  const Ref<Node> track = handle ? handle->Parent() : fill ? fill->Parent() : node;
  const Rect rect = track->LocalRect();
  if (rect.Size()[axis] <= 0) return value;
  return min + (max - min) * ((ToLocal(track, position) - rect.min)[axis] / rect.Size()[axis]);
}

bool Slider::GrabsPress(Vec2 position) const {
  return handle && handle->CanvasRect().Contains(position);
}

void Slider::HandleTap(Vec2 position) {
  SetValue(ValueAt(position));
  onReleased.Emit();
}

bool Slider::WantsDrag(Vec2 travel) const {
  return std::abs(travel[axis]) >= std::abs(travel[axis == kX ? kY : kX]);
}

void Slider::HandleDragStart(Vec2 pressPosition) {
  grabOffset = GrabsPress(pressPosition) ? pressPosition - handle->CanvasRect().Center() : Vec2{};
}

void Slider::HandleDrag(Vec2 position) { SetValue(ValueAt(position - grabOffset)); }

bool Slider::HandleKey(const InputEvent& event) {
  const bool up = event.key == Key::Right || event.key == Key::Up;
  if (!up && event.key != Key::Left && event.key != Key::Down) return false;
  const double step = std::max((max - min) / kKeyStepsPerRange, wholeNumbers ? 1.0 : 0.0);
  SetValue(value + (up ? step : -step));
  onReleased.Emit();
  return true;
}

void Slider::Configure(const Attributes& attributes) {
  SetShowsFeedback(false);
  Control::Configure(attributes);
  fill = Find("Fill Area/Fill");
  handle = Find("Handle Slide Area/Handle");
  attributes.Read("fill", fill);
  attributes.Read("handle", handle);
  attributes.Read("whole", wholeNumbers);
  if (attributes.Get("vertical", false)) axis = kY;
  SetRange(attributes.Get("min", 0.f), attributes.Get("max", 1.f));
  SetValueSilently(attributes.Get("value", 0.f));
}

void Slider::RemapRefs(const CloneMap& map) {
  Control::RemapRefs(map);
  map.Remap(fill);
  map.Remap(handle);
}

}  // namespace quorvel
