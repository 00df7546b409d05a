#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/clone_map.h"
#include "engine/template/attributes.h"

namespace quorvel {
namespace {

constexpr float kSpeedLeftAfterOneSecond = 0.135f;
constexpr float kRestingSpeed = 12;
constexpr float kFlingSpeed = 200;  // above it, a press only stops the list
constexpr float kEdgeGive = 0.45f;  // how far the content follows a drag past its end
constexpr float kPullDistance = 40;
constexpr float kSpringRate = 14;
constexpr float kWheelStep = 110;
constexpr double kWheelPullPause = 0.6;

// The share of a distance that is covered in `seconds` at an exponential `rate`.
float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace

QUORVEL_COMPONENT(ScrollView);

void ScrollView::SetContent(const Ref<Node>& newContent) {
  content = newContent;
  viewport = newContent->Parent();
}

float ScrollView::Offset() const {
  const Rect view = viewport->LocalRect();
  const Rect own = content->LocalRect();
  const Vec2 position = content->LocalPosition();
  return axis == kY ? position.y + own.max.y - view.max.y : view.min.x - position.x - own.min.x;
}

float ScrollView::MaxOffset() const {
  return std::max(0.f, content->Size()[axis] - viewport->Size()[axis]);
}

void ScrollView::ScrollTo(float offset) {
  motion = Motion::Still;
  SetOffset(Held(offset));
}

void ScrollView::SetOffset(float offset) {
  const float change = offset - Offset();
  if (std::abs(change) < 0.01f) return;
  content->SetPosition(content->Position() + (axis == kY ? Vec2{0, change} : Vec2{-change, 0}));
}

float ScrollView::Held(float offset) const { return std::clamp(offset, 0.f, MaxOffset()); }

float ScrollView::Along(Vec2 position) const {
  const Vec2 local = ToLocal(viewport, position);
  return axis == kY ? local.y : -local.x;
}

void ScrollView::OnFrame() {
  const float seconds = Clock::Delta();
  if (!content || seconds <= 0) return;
  if (motion != Motion::Still) WantFrames();
  switch (motion) {
    case Motion::Still:
      return SetOffset(Held(Offset()));
    case Motion::Dragged:
      velocity = Lerp(velocity, (Offset() - lastOffset) / seconds, Approach(20, seconds));
      lastOffset = Offset();
      return;
    case Motion::Coasting:
      return Coast(seconds);
    case Motion::Gliding:
      return Glide(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset() + velocity * seconds;
  const float excess = offset - Held(offset);
  velocity *= excess == 0 ? std::pow(kSpeedLeftAfterOneSecond, seconds)
                          : 1 - Approach(2 * kSpringRate, seconds);
  SetOffset(offset - excess * Approach(kSpringRate, seconds));
  if (std::abs(velocity) < kRestingSpeed && std::abs(excess) < 0.5f) ScrollTo(offset);
}

void ScrollView::Glide(float seconds) {
  glideTarget = Held(glideTarget);
  SetOffset(Lerp(Offset(), glideTarget, Approach(1.5f * kSpringRate, seconds)));
  if (std::abs(glideTarget - Offset()) < 0.5f) ScrollTo(glideTarget);
}

bool ScrollView::InterceptPress() {
  if (motion != Motion::Coasting) return false;
  return std::abs(std::exchange(velocity, 0)) > kFlingSpeed;
}

bool ScrollView::WantsDrag(Vec2 travel) const {
  return content && std::abs(travel[axis]) >= std::abs(travel[axis == kX ? kY : kX]);
}

void ScrollView::HandleDragStart(Vec2 pressPosition) {
  motion = Motion::Dragged;
  velocity = 0;
  lastOffset = Offset();
  dragOrigin = Along(pressPosition) - lastOffset;
}

void ScrollView::HandleDrag(Vec2 position) {
  const float wanted = Along(position) - dragOrigin;
  SetOffset(Lerp(Held(wanted), wanted, kEdgeGive));
}

void ScrollView::HandleDragEnd() {
  motion = Motion::Coasting;
  const float excess = Offset() - Held(Offset());
  if (excess != 0) velocity = 0;
  if (excess < -kPullDistance) onPullPastStart.Emit();
  if (excess > kPullDistance) onPullPastEnd.Emit();
}

bool ScrollView::HandleWheel(Vec2 notches) {
  // A plain wheel also moves a sideways strip, as long as that has somewhere to go.
  const bool sideways = axis == kX && notches.x != 0;
  if (!content || (!sideways && notches.y == 0) || (axis == kX && MaxOffset() == 0)) return false;
  GlideBy((sideways ? notches.x : -notches.y) * kWheelStep);
  return true;
}

bool ScrollView::HandleKey(const InputEvent& event) {
  if (!content) return false;
  const bool page = event.key == Key::PageUp || event.key == Key::PageDown;
  if (!page && event.key != Key::Up && event.key != Key::Down) return false;
  const float distance = page ? viewport->Size()[axis] * 0.9f : kWheelStep;
  GlideBy(event.key == Key::Up || event.key == Key::PageUp ? -distance : distance);
  return true;
}

void ScrollView::GlideBy(float distance) {
  if (motion == Motion::Dragged) return;
  const float from = motion == Motion::Gliding ? glideTarget : Held(Offset());
  glideTarget = Held(from + distance);
  motion = Motion::Gliding;
  if (std::abs(glideTarget - from) > 0.5f || !Clock::HasReached(nextWheelPull)) return;
  nextWheelPull = Clock::Now() + kWheelPullPause;
  (distance < 0 ? onPullPastStart : onPullPastEnd).Emit();
}

void ScrollView::Configure(const Attributes& attributes) {
  Control::Configure(attributes);
  Ref<Node> found = Find("Viewport/Content");
  attributes.Read("content", found);
  if (!found) attributes.Fail("a scroll view needs Viewport/Content");
  SetContent(found);
  if (attributes.Get("horizontal", false)) axis = kX;
}

void ScrollView::RemapRefs(const CloneMap& map) {
  Control::RemapRefs(map);
  map.Remap(viewport);
  map.Remap(content);
}

}  // namespace quorvel
