#include "support/screen_test.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "drive/screen_reader.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/bitmap.h"
#include "engine/scene/stage.h"
#include "engine/template/template.h"
#include "engine/ui/widgets.h"
#include "support/likeness.h"

namespace quorvel {
namespace {

constexpr int kMostScrolls = 200;
constexpr float kScrollStep = 120;

Ref<ScrollView> FrontmostScrollView() {
  Ref<ScrollView> front;
  for (const Ref<ScrollView>& view : Stage::Get().Root()->GetAllInChildren<ScrollView>()) {
    if (view->IsActive() && view->MaxOffset() > 0 && ObstacleTo(view->node).empty()) front = view;
  }
  return front;
}

std::string Contents(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// Set, every frame is checked against the whole canvas painted afresh.
bool IsRepaintCheckOn() {
  const char* value = std::getenv("QUORVEL_CHECK_REPAINTS");
  return value && *value && std::string_view(value) != "0";
}

std::unique_ptr<Engine> MakeEngine() {
  auto engine = std::make_unique<Engine>();
  if (IsRepaintCheckOn()) engine->KeepFrames();
  return engine;
}

}  // namespace

bool ScreenTest::ChecksRepaints() { return IsRepaintCheckOn(); }

ScreenTest::ScreenTest()
    : Driver([this] {
        BeforeFrame();
        engine->Step();
        if (ChecksRepaints()) CheckRepaint();
      }),
      listener([this](LogLevel level, std::string_view line) { Hear(level, line); }),
      platform(std::make_unique<Platform>(Platform::Kind::Recording)),
      engine(MakeEngine()) {
  SetConsoleLogLevel(LogLevel::Warning);
}

ScreenTest::~ScreenTest() {
  engine.reset();
  EXPECT_THAT(errors, testing::IsEmpty());
}

void ScreenTest::RestartEngine() {
  engine.reset();
  engine = MakeEngine();
}

void ScreenTest::CheckRepaint() {
  const Rect stale = engine->CheckRepaint();
  if (stale.IsEmpty()) return;
  ADD_FAILURE() << "stale pixels at " << Clock::Now() << " s in the scene \""
                << Stage::Get().SceneName() << "\", from (" << stale.min.x << ", " << stale.min.y
                << ") to (" << stale.max.x << ", " << stale.max.y << ")";
}

void ScreenTest::Hear(LogLevel level, std::string_view line) {
  logLines.emplace_back(line);
  if (level >= LogLevel::Warning) complaints.emplace_back(line);
  if (level == LogLevel::Error) errors.emplace_back(line);
}

std::vector<std::string> ScreenTest::TakeComplaints() {
  errors.clear();
  return std::exchange(complaints, {});
}

std::vector<std::string> ScreenTest::TakeErrors() {
  complaints.clear();
  return std::exchange(errors, {});
}

Ref<Node> ScreenTest::Show(std::string_view xml) {
  const Ref<Node> root = InstantiateXml(xml, Stage::Get().SceneLayer());
  RunFrame();
  return root;
}

std::vector<std::string> ScreenTest::VisibleTexts(std::string_view target) const {
  const Ref<Node> within = target.empty() ? Stage::Get().Root() : Locate(target);
  std::vector<std::string> texts;
  for (const Ref<Label>& label : VisibleLabels()) {
    if (label->node->IsInside(within)) texts.push_back(label->ShownText());
  }
  return texts;
}

std::string ScreenTest::TextAt(std::string_view target) const {
  const std::vector<std::string> texts = VisibleTexts(target);
  return texts.empty() ? "" : texts.front();
}

void ScreenTest::Fill(std::string_view target, std::string_view text) {
  Tap(target);
  Engine::Get().Post({.type = InputEvent::Type::Key, .key = Key{'a'}, .control = true});
  PressKey(Key::Backspace);
  Type(text);
}

void ScreenTest::Slide(std::string_view target, double value) {
  Wait(0.5);
  const Ref<Slider> slider = Locate(target)->GetInChildren<Slider>();
  const Ref<Node> handle = slider->Handle();
  const Rect track = handle->Parent()->CanvasRect();
  const Axis axis = slider->Direction();
  Vec2 to = CenterOf(handle);
  to[axis] = Lerp(track.min[axis], track.max[axis],
                  static_cast<float>((value - slider->Min()) / (slider->Max() - slider->Min())));
  Point(InputEvent::Type::Press, CenterOf(handle));
  Point(InputEvent::Type::Move, to);
  Point(InputEvent::Type::Release, to);
}

void ScreenTest::ScrollTo(std::string_view target) {
  const auto isReachable = [&] { return Locate(target) && ObstacleTo(Locate(target)).empty(); };
  Wait(0.5);
  for (int step = 0; step < kMostScrolls && !isReachable(); ++step) {
    const Ref<ScrollView> view = FrontmostScrollView();
    if (!view) break;
    view->ScrollTo(static_cast<float>(step) * kScrollStep);
    RunFrame();
  }
  if (!isReachable()) throw DriverError("cannot scroll to " + std::string(target));
}

void ScreenTest::Doze(double seconds) {
  const double end = Clock::Now() + seconds;
  // A frame that drew something is followed by one more, for the hooks that answer it.
  for (bool drew = false; true;) {
    const double wake = drew ? Clock::Now() : Stage::Get().NextWake();
    if (wake > end) return;
    const bool echo = drew && engine->NextFrameIsEcho();
    const int64_t drawn = engine->FramesDrawn();
    const double step = std::max(wake - Clock::Now(), Engine::kFrameSeconds);
    // Fixed steps that nothing needed in the sleep are not made up.
    Stage::Get().SkipFixedStepsBefore(Clock::Now() + step - Clock::kFixedStep);
    BeforeFrame();
    engine->Step(step, echo);
    if (ChecksRepaints()) CheckRepaint();
    drew = engine->FramesDrawn() != drawn;
  }
}

void ScreenTest::Shot(std::string_view name, double settle) {
  Wait(settle);
  const std::string file = std::string(name) + ".png";
  if (const char* folder = std::getenv("QUORVEL_TOUR")) {
    SaveScreen(std::filesystem::path(folder) / file);
  }
  // The same picture drawn by another renderer.
  if (const char* folder = std::getenv("QUORVEL_TOUR_TWINS")) {
    const std::optional<Bitmap> twin =
        DecodePicture(Contents(std::filesystem::path(folder) / file));
    ASSERT_TRUE(twin) << file << " has no twin in " << folder;
    const Likeness likeness = Compare(Engine::Get().Capture(), *twin);
    EXPECT_TRUE(likeness.IsClose()) << file << ": " << likeness.Describe();
  }
}

}  // namespace quorvel
