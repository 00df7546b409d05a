#include "engine/ui/input_router.h"

#include <algorithm>
#include <utility>

#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "engine/template/theme.h"

namespace quorvel {
namespace {

InputRouter* current = nullptr;

Ref<Node> HitAt(Vec2 position) { return HitTest(*Stage::Get().Root(), position); }

// The enabled controls at and above a node, nearest first.
std::vector<Ref<Control>> ControlsAbove(Ref<Node> node) {
  std::vector<Ref<Control>> controls;
  for (; node; node = node->Parent()) {
    for (const auto& component : node->OwnedComponents()) {
      auto* control = dynamic_cast<Control*>(component.get());
      if (control && control->IsEnabled()) controls.emplace_back(control);
    }
  }
  return controls;
}

bool IsLive(const Ref<Control>& control) { return control && control->CanInteract(); }

// Nothing lies over its centre.
bool IsReachable(const Ref<Control>& control) {
  return InputRouter::TapTarget(HitAt(control->node->CanvasRect().Center())) == control;
}

}  // namespace

InputRouter::InputRouter() { current = this; }

InputRouter::~InputRouter() { current = nullptr; }

InputRouter& InputRouter::Get() {
  if (!current) throw MissingObject("InputRouter 不存在");
  return *current;
}

Ref<Control> InputRouter::TapTarget(const Ref<Node>& hit) {
  for (const Ref<Control>& control : ControlsAbove(hit)) {
    if (control->TakesTaps()) return control;
  }
  return nullptr;
}

void InputRouter::Route(const InputEvent& event) {
  using Type = InputEvent::Type;
  const bool isKey =
      event.type == Type::Key || event.type == Type::Text || event.type == Type::Compose;
  if (isKey && RouteKey(event)) return;
  Input::Record(event);
  if (event.type == Type::Press) Press(event.position);
  if (event.type == Type::Move) Move(event.position);
  if (event.type == Type::Release) Release(event.position);
  if (event.type == Type::Wheel) Wheel(event);
}

void InputRouter::Press(Vec2 position) {
  // The release of the last press may have been lost outside the window.
  mayTap = false;
  Release(position);

  pressPosition = position;
  pressedNode = HitAt(position);
  mayTap = mayDrag = true;
  for (const Ref<Control>& control : ControlsAbove(pressedNode)) {
    if (control->InterceptPress()) mayTap = false;
  }
  const Ref<Control> target = TapTarget(pressedNode);
  const bool answers = mayTap && IsLive(target);
  SetFocus(answers && target->EditsText() ? target : nullptr);
  if (!answers || !target) return;

  pressed = target;
  target->SetPressed(true);
  target->HandlePress(position);
  if (target && target->GrabsPress(position)) StartDrag(target);
}

void InputRouter::Move(Vec2 position) {
  const Vec2 travel = position - pressPosition;
  if (mayDrag && travel.Length() > kDragDistance) {
    mayTap = mayDrag = false;
    if (pressed) pressed->SetPressed(false);
    const std::vector<Ref<Control>> controls = ControlsAbove(pressedNode);
    const auto taker = std::ranges::find_if(controls, [&](const Ref<Control>& control) {
      return IsLive(control) && control->WantsDrag(travel);
    });
    if (taker != controls.end()) StartDrag(*taker);
  }
  if (IsLive(dragged)) dragged->HandleDrag(position);
}

void InputRouter::StartDrag(const Ref<Control>& control) {
  mayTap = mayDrag = false;
  dragged = control;
  control->HandleDragStart(pressPosition);
}

void InputRouter::Release(Vec2 position) {
  const bool tapped = mayTap && (position - pressPosition).Length() <= kDragDistance;
  mayTap = mayDrag = false;
  if (const Ref<Control> control = std::exchange(dragged, nullptr)) control->HandleDragEnd();
  const Ref<Control> control = std::exchange(pressed, nullptr);
  if (!control) return;
  control->SetPressed(false);
  control->HandleRelease();
  if (tapped && IsLive(control) && TapTarget(HitAt(position)) == control) {
    control->HandleTap(position);
  }
}

void InputRouter::Wheel(const InputEvent& event) {
  for (const Ref<Control>& control : ControlsAbove(HitAt(event.position))) {
    if (IsLive(control) && control->HandleWheel(event.wheel)) return;
  }
}

bool InputRouter::RouteKey(const InputEvent& event) {
  // A button that a dialog has covered since Tab reached it must not answer Enter.
  if (focused && !focused->EditsText() && !IsReachable(focused)) SetFocus(nullptr);
  if (IsLive(focused) && focused->HandleKey(event)) return true;
  if (event.key == Key::Tab) {
    FocusNext(event.shift);
    return true;
  }
  if (event.key == Key::Back) SetFocus(nullptr);
  // What is left scrolls the list in the middle of the screen.
  for (const Ref<Control>& control : ControlsAbove(HitAt(kCanvasSize / 2))) {
    if (IsLive(control) && !control->TakesTaps() && control->HandleKey(event)) return true;
  }
  return false;
}

void InputRouter::FocusNext(bool backwards) {
  std::vector<Ref<Control>> stops = Stage::Get().Root()->GetAllInChildren<Control>();
  std::erase_if(stops,
                [](const Ref<Control>& stop) { return !IsLive(stop) || !IsReachable(stop); });
  if (stops.empty()) return;
  if (backwards) std::ranges::reverse(stops);
  auto next = std::find(stops.begin(), stops.end(), focused);
  if (next == stops.end() || ++next == stops.end()) next = stops.begin();
  SetFocus(*next);
}

void InputRouter::SetFocus(const Ref<Control>& control) {
  if (focused == control) return;
  const Ref<Control> before = std::exchange(focused, control);
  Stage::Get().Invalidate();
  if (before) before->HandleFocus(false);
  if (control && focused == control) control->HandleFocus(true);
}

void InputRouter::Update() {
  if (focused && !IsLive(focused)) SetFocus(nullptr);
  if (dragged && !dragged->IsActive()) dragged = nullptr;
}

std::optional<Rect> InputRouter::Caret() const {
  if (!focused || !focused->EditsText()) return std::nullopt;
  return focused->CaretRect();
}

void InputRouter::PaintFocus(Painter& painter) const {
  if (!focused || focused->EditsText()) return;
  painter.state = {};
  painter.StrokeRect(focused->node->CanvasRect().Grown(3), ThemeColor("brightGold"), 3, 12);
}

}  // namespace quorvel
