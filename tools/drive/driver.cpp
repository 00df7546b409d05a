#include "drive/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "drive/screen_reader.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/scene/stage.h"
#include "engine/ui/input_router.h"

namespace quorvel {
namespace {

// Longer than any slide or pop-in.
constexpr double kLongestSettling = 1;
// Quick enough for a swipe, and then still for long enough not to fling.
constexpr int kDragFrames = 12;
constexpr double kDragRest = 0.25;

// In a group that is switched off, as a popup is while it pops in.
bool IsHeldBack(const Ref<Node>& node) {
  const Ref<Control> control = InputRouter::TapTarget(node);
  return control && control->IsInteractable() && !control->CanInteract();
}

// "确定[2]" gives "确定" and 2; a target without an index gives 0.
std::pair<std::string_view, size_t> SplitIndex(std::string_view target) {
  const size_t open = target.rfind('[');
  if (open == target.npos || !target.ends_with(']')) return {target, 0};
  const std::optional<int> index = ParseInt(target.substr(open + 1, target.size() - open - 2));
  if (!index || *index < 1) return {target, 0};
  return {target.substr(0, open), static_cast<size_t>(*index)};
}

}  // namespace

Ref<Node> Driver::Locate(std::string_view target) const {
  const auto [whole, index] = SplitIndex(target);
  std::vector<Ref<Node>> shown;
  if (!whole.starts_with('/')) {
    for (const Ref<Label>& label : VisibleLabels()) {
      if (label->ShownText() == whole) shown.push_back(label->node);
    }
  } else {
    const std::string_view name = whole.substr(whole.rfind('/') + 1);
    for (const Ref<Node>& node : Stage::Get().Root()->Subtree()) {
      if (node->IsActive() && node->Name() == name && node->Path().ends_with(whole)) {
        shown.push_back(node);
      }
    }
  }
  if (index) return index <= shown.size() ? shown[index - 1] : Ref<Node>();
  if (!whole.starts_with('/')) return shown.empty() ? Ref<Node>() : shown.back();
  // Of several, as in the rows of a list, one that can be reached goes first.
  Ref<Node> found;
  bool foundIsFree = false;
  for (const Ref<Node>& node : shown) {
    const bool isFree = ObstacleTo(node).empty();
    if (isFree || !foundIsFree) found = node;
    foundIsFree |= isFree;
  }
  return found;
}

Vec2 Driver::Aim(std::string_view target, Vec2 offset) {
  const double deadline = Clock::Now() + kLongestSettling;
  std::optional<Rect> before;
  while (true) {
    const Ref<Node> node = Locate(target);
    const Vec2 point = node ? CenterOf(node) + offset : Vec2();
    const std::string obstacle = !node              ? "it is not on the screen"
                                 : offset == Vec2() ? ObstacleTo(node)
                                                    : ObstacleTo(node, point);
    const auto rect = node ? std::optional(node->CanvasRect()) : std::nullopt;
    const bool settled = node && rect == before && !IsHeldBack(node);
    const bool late = Clock::HasReached(deadline);
    if (obstacle.empty() && (settled || late)) return point;
    if (late) throw DriverError(fmt::format("cannot reach \"{}\": {}", target, obstacle));
    before = rect;
    runFrame();
  }
}

void Driver::Point(InputEvent::Type type, Vec2 position) {
  Engine::Get().Post({.type = type, .position = position});
  runFrame();
}

void Driver::Tap(std::string_view target) { Tap(target, {}); }

void Driver::Tap(std::string_view target, Vec2 offset) { TapAt(Aim(target, offset)); }

void Driver::TapAt(Vec2 point) {
  Point(InputEvent::Type::Press, point);
  Point(InputEvent::Type::Release, point);
}

void Driver::Drag(std::string_view target, Vec2 by) {
  const Vec2 from = Aim(target, {});
  Point(InputEvent::Type::Press, from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Point(InputEvent::Type::Move, from + by * (static_cast<float>(frame) / kDragFrames));
  }
  Wait(kDragRest);
  Point(InputEvent::Type::Release, from + by);
}

void Driver::Type(std::string_view text) {
  if (!InputRouter::Get().Caret()) throw DriverError("no input field has the keyboard");
  Engine::Get().Post({.type = InputEvent::Type::Text, .text = std::string(text)});
  runFrame();
}

void Driver::PressKey(Key key) {
  Engine::Get().Post({.type = InputEvent::Type::Key, .key = key});
  runFrame();
}

void Driver::Wait(double seconds) {
  for (const double end = Clock::Now() + seconds; !Clock::HasReached(end);) runFrame();
}

void Driver::Until(const std::function<bool()>& condition, double seconds) {
  for (const double end = Clock::Now() + seconds; !condition(); runFrame()) {
    if (Clock::HasReached(end))
      throw DriverError(fmt::format("still waiting after {:g} s", seconds));
  }
}

void Driver::Until(std::string_view text, double seconds) {
  for (const double end = Clock::Now() + seconds; !Sees(text); runFrame()) {
    if (!Clock::HasReached(end)) continue;
    std::vector<std::string> seen;
    for (const ShownText& shown : Texts()) seen.push_back(shown.text);
    throw DriverError(
        fmt::format("no \"{}\" after {:g} s; on the screen: {}", text, seconds, Join(seen, " | ")));
  }
}

std::vector<ShownText> Driver::Texts() const {
  std::vector<ShownText> texts;
  for (const Ref<Label>& label : VisibleLabels()) {
    texts.push_back({label->node->Path(), label->ShownText()});
  }
  return texts;
}

bool Driver::Sees(std::string_view text) const {
  return std::ranges::any_of(
      VisibleLabels(), [&](const Ref<Label>& label) { return Contains(label->ShownText(), text); });
}

const std::vector<std::string>& Driver::Links() const { return Platform::Record().links; }

std::string Driver::Clipboard() const { return Platform::Clipboard().GetText(); }

const std::vector<std::string>& Driver::Sounds() const { return Platform::Record().sounds; }

int Driver::Vibrations() const { return Platform::Record().vibrations; }

void Driver::SaveScreen(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream stream(file, std::ios::binary);
  stream << EncodePng(Engine::Get().Capture()) << std::flush;
  if (!stream) throw DriverError("cannot write " + file.string());
}

}  // namespace quorvel
