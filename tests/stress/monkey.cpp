#include "stress/monkey.h"

#include "core/shell/login_session.h"
#include "core/shell/static_function.h"
#include "engine/base/strings.h"
#include "engine/scene/stage.h"
#include "engine/ui/input_field.h"
#include "engine/ui/input_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "practice_server/core/world.h"

namespace quorvel {
namespace {

constexpr size_t kTrailLength = 25;
constexpr int kMostActionsAtLogin = 25;
constexpr int kMostTriesToGetOut = 80;

constexpr const char* kWords[] = {
    "1",
    "20",
    "600101",
    "100002",
    "999999999999",
    "123456",
    "-5",
    " ",
    "周末小局",
    "a|b&c",
    "😀😀😀",
    "<size=99>大",
    "'\"\\%s",
    "很长很长很长很长很长很长很长很长很长很长很长很长",
};

bool IsReachable(const Ref<Node>& node) {
  const Ref<Node> hit = HitTest(*Stage::Get().Root(), node->CanvasRect().Center());
  return hit && hit->IsInside(node);
}

}  // namespace

// The server's bots and deals vary with the seed as well.
MonkeyTest::MonkeyTest() { World().random = practice::Random(ShardSeed(GetParam())); }

void MonkeyTest::Act() {
  KeepMovingOn();
  const int roll = dice.Below(100);
  if (roll < 74) {
    WorkAControl();
  } else if (roll < 82) {
    Note("tap anywhere");
    TapAt(AnyPoint());
  } else if (roll < 92) {
    Note("drag anywhere");
    DragFrom(AnyPoint());
  } else {
    Note("back");
    PressKey(Key::Back);
  }
  // Often too quick for an animation to end, now and then long enough for a turn to come.
  constexpr double kPauses[] = {0, 0, 0.05, 0.1, 0.2, 0.45, 0.45, 0.45, 0.45, 1.2};
  Wait(dice.Pick(kPauses));
}

// Left alone, the monkey would never guess a password.
void MonkeyTest::KeepMovingOn() {
  const std::string& now = Stage::Get().SceneName();
  actionsInScene = std::exchange(scene, now) == now ? actionsInScene + 1 : 0;
  scenesVisited.insert(now);
  if (now != "Login" || actionsInScene < kMostActionsAtLogin) return;
  Note("sign in");
  actionsInScene = 0;
  LoginSession::Remember("demo", World().users.FindByAccount("demo")->password);
  StaticFunction::ChangeScene("Login");
  Wait(1);
}

std::vector<Ref<Control>> MonkeyTest::ReachableControls() const {
  std::vector<Ref<Control>> controls;
  VisitShown(*Stage::Get().Root(), [&](Widget& widget, const Rect&, const Painter::State&) {
    if (auto* control = dynamic_cast<Control*>(&widget)) controls.emplace_back(control);
  });
  std::erase_if(controls, [](const Ref<Control>& control) { return !IsReachable(control->node); });
  return controls;
}

void MonkeyTest::WorkAControl() {
  const std::vector<Ref<Control>> controls = ReachableControls();
  if (controls.empty()) return;
  Ref<Control> chosen = dice.Pick(controls);
  for (int draw = 0; draw < 2; ++draw) {
    const Ref<Control> other = dice.Pick(controls);
    if (timesWorked[other->node->Path()] < timesWorked[chosen->node->Path()]) chosen = other;
  }
  ++timesWorked[chosen->node->Path()];
  Note(chosen->node->Path());

  const Vec2 center = chosen->node->CanvasRect().Center();
  if (chosen.As<ScrollView>() || chosen.As<Slider>()) return DragFrom(center);
  TapAt(center);
  if (InputRouter::Get().Caret()) Type(dice.Pick(kWords));
}

void MonkeyTest::DragFrom(Vec2 from) {
  const float distance = dice.Between(-600, 600);
  const Vec2 by = dice.Below(2) ? Vec2{distance, 0} : Vec2{0, distance};
  Point(InputEvent::Type::Press, from);
  for (const float share : {0.3f, 0.6f, 1.f}) Point(InputEvent::Type::Move, from + by * share);
  Point(InputEvent::Type::Release, from + by);
}

// The scene's own ground can be worked: the tabs, the table's menu, or the way to sign in.
bool MonkeyTest::IsFree() const {
  return std::ranges::any_of(ReachableControls(), [](const Ref<Control>& control) {
    return ContainsAny(control->node->Path(),
                       {"/BottomToggleGroup/Me", "/SystemBtn", "/BtnLoginOn"});
  });
}

bool MonkeyTest::FindWayOut() {
  for (int attempt = 0; attempt < kMostTriesToGetOut && !IsFree(); ++attempt) {
    const std::vector<Ref<Control>> controls = ReachableControls();
    const auto leaving = std::ranges::find_if(controls, [](const Ref<Control>& control) {
      return ContainsAny(ToLower(control->node->Name()), {"back", "close", "cancel"});
    });
    if (leaving != controls.end() && attempt % 4 != 3) {
      TapAt((*leaving)->node->CanvasRect().Center());
    } else if (attempt % 2 == 0) {
      TapAt({dice.Below(2) ? 4 : kCanvasSize.x - 4, dice.Between(0, kCanvasSize.y)});
    } else {
      WorkAControl();
    }
    Wait(0.5);
  }
  return IsFree();
}

void MonkeyTest::Note(std::string action) {
  trail.push_back(std::move(action));
  if (trail.size() > kTrailLength) trail.pop_front();
}

std::string MonkeyTest::Trail() const {
  return fmt::format("seed {}, after:\n  {}\non the screen: {}", StressSeed(),
                     Join(std::vector(trail.begin(), trail.end()), "\n  "),
                     Join(VisibleTexts(), " | "));
}

}  // namespace quorvel
