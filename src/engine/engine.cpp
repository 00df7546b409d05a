#include "engine/engine.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/stage.h"
#include "engine/ui/input_router.h"
#include "engine/ui/repaint.h"
#include "engine/ui/repaint_check.h"

namespace quorvel {
namespace {

// Pictures are large and short-lived: a decoded one goes to a window and is freed. From this size
// on a block goes back to the system when it is freed. Otherwise the allocator would raise this
// bound to the largest block freed so far, and keep the next ones for itself.
constexpr int kReturnedBlockBytes = 1 << 20;

// The threads beside the main one allocate little, and an arena of each one's own would keep what
// it freed for itself alone: one arena serves them all. Set before main, ahead of every thread.
[[maybe_unused]] const int oneArena = mallopt(M_ARENA_MAX, 1);

// After a stall, animations go on from where they were and do not jump to their end.
constexpr double kLongestFrame = 1.0 / 3;

// The graphics driver and the scenes free much of what they take, but in blocks between others
// still in use, which the allocator keeps for itself unless told. Handing them back takes about a
// tenth of a millisecond, but the next frames that need that much again take it back from the
// system page by page, which costs a heavy frame, such as a scene's first, a few milliseconds. So
// it is done when the loop goes to sleep for a second or more, and while frames are drawn at most
// once in ten seconds of the clock's time.
constexpr double kReturnMemoryBeforeSleepOf = 1;
constexpr double kReturnMemoryWhileDrawingEvery = 10;

// How often a sleeping loop looks whether a picture to prepare has finished decoding.
constexpr double kPreparingLook = 0.05;
// Preparing pictures gives way to frames that draw, but for no longer than this: while an
// animation plays, one picture every third frame.
constexpr double kLongestPreparingWait = 0.05;

Engine* current = nullptr;

double MonotonicSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Engine::Engine(std::unique_ptr<Window> window)
    : window(std::move(window)),
      drawList(std::make_unique<DrawList>()),
      router(std::make_unique<InputRouter>()),
      stage(std::make_unique<Stage>()) {
  mallopt(M_MMAP_THRESHOLD, kReturnedBlockBytes);
  if (this->window) SetArtPixelScale(this->window->PixelScale());
  current = this;
}

Engine::~Engine() {
  stage.reset();
  current = nullptr;
}

Engine& Engine::Get() {
  if (!current) throw MissingObject("Engine 不存在");
  return *current;
}

void Engine::Run() {
  double last = MonotonicSeconds() - kFrameSeconds;
  while (!quitting) {
    const double wait = SecondsToNextFrame();
    double now = MonotonicSeconds();
    if (wait > kFrameSeconds) {
      if (wait >= kReturnMemoryBeforeSleepOf) ReturnFreedMemory();
      // Nothing moves: sleep until input, a wake from another thread or what is due. Nothing ran
      // meanwhile, so the clock catches up at once. Fixed steps that nothing needed are not made
      // up; one remains for this frame, and none after the time planned, should the wake be late.
      for (InputEvent& event : window->TakeEvents(last + wait - now)) Post(std::move(event));
      now = MonotonicSeconds();
      const double seconds = now - std::exchange(last, now);
      stage->SkipFixedStepsBefore(Clock::Now() + std::min(wait, seconds) - Clock::kFixedStep);
      Step(seconds);
      continue;
    }
    const bool echo = NextFrameIsEcho();
    // The window waits in whole milliseconds.
    const double due = last + kFrameSeconds - 0.001;
    do {
      const double left = now < due ? due + 0.001 - now : 0;
      for (InputEvent& event : window->TakeEvents(left)) Post(std::move(event));
      now = MonotonicSeconds();
    } while (now < due);
    Step(std::min(now - std::exchange(last, now), kLongestFrame), echo && NextFrameIsEcho());
  }
}

double Engine::SecondsToNextFrame() const {
  // A frame that changed something is followed by one more, for the hooks that answer a change on
  // the next frame.
  if (!events.empty() || framesDrawn != framesDrawnBefore) return 0;
  const double wake = stage->NextWake() - Clock::Now();
  return IsPreparing() ? std::min(wake, kPreparingLook) : wake;
}

bool Engine::NextFrameIsEcho() const {
  return events.empty() && framesDrawn != framesDrawnBefore && !IsPreparing() &&
         stage->NextWake() > Clock::Now() + kFrameSeconds;
}

void Engine::Step(double seconds, bool echo) {
  framesDrawnBefore = framesDrawn;
  stage->SetEcho(echo);
  const std::string scene = stage->SceneName();
  const double start = MonotonicSeconds();
  stage->BeginFrame(seconds);
  if (stage->SceneName() != scene) sceneLoadStart = start;
  HandleEvents();
  stage->Update();
  Guarded("输入", [this] { router->Update(); });
  if (stage->IsInvalid()) {
    const double start = MonotonicSeconds();
    Window* const target = Target();
    const Painted painted = Paint(target ? target->PixelScale() : 1);
    bool lost = painted.failed;
    if (!painted.bounds.IsEmpty() && !painted.failed) {
      if (target && !target->Present(*drawList, painted.bounds)) lost = true;
      if (check) check->AddPainted(painted.bounds);
      ++framesDrawn;
    }
    stage->MarkDrawn();
    if (Clock::Now() - memoryReturnedAt >= kReturnMemoryWhileDrawingEvery) ReturnFreedMemory();
    // What a failed paint took as drawn is drawn in full by the next frame.
    if (lost) stage->Invalidate();
    pixelsPainted += static_cast<int64_t>(painted.pixels);
    paintSeconds += MonotonicSeconds() - start;
    if (const auto loaded = std::exchange(sceneLoadStart, std::nullopt)) {
      LogInfo("「{}」首帧用时 {:.0f} ms", stage->SceneName(),
              (MonotonicSeconds() - *loaded) * 1000);
    }
  }
  if (window && std::exchange(caret, router->Caret()) != router->Caret())
    window->SetTextInput(caret);
  if (framesDrawn == framesDrawnBefore || Clock::Now() - preparedAt >= kLongestPreparingWait) {
    PrepareDecoded();
  }
  stage->EndFrame();
  if (abortReason) throw std::runtime_error(*abortReason);
}

void Engine::ReturnFreedMemory() {
  if (framesDrawn == framesAtMemoryReturn) return;
  malloc_trim(0);
  memoryReturnedAt = Clock::Now();
  framesAtMemoryReturn = framesDrawn;
}

void Engine::PrepareAhead(const std::shared_ptr<Texture>& texture, int level) {
  if (!texture || !window) return;
  texture->KeepDecodingAhead();
  if (!IsPreparing()) preparedAt = Clock::Now();
  preparing.emplace_back(texture, level);
}

void Engine::DoAhead(std::function<void()> work) {
  if (!window) return;
  if (!IsPreparing()) preparedAt = Clock::Now();
  workAhead.push_back(std::move(work));
}

void Engine::PrepareDecoded() {
  // One a frame, which keeps each frame short. A later screen's work first: it is the larger part.
  if (!workAhead.empty()) {
    const std::function<void()> work = std::move(workAhead.front());
    workAhead.pop_front();
    preparedAt = Clock::Now();
    Guarded("预备", work);
    return;
  }
  for (auto waiting = preparing.begin(); waiting != preparing.end(); ++waiting) {
    const std::shared_ptr<Texture> texture = waiting->first.lock();
    if (texture && texture->IsDecodingAhead()) continue;
    const int level = waiting->second;
    preparing.erase(waiting);
    preparedAt = Clock::Now();
    if (texture) Guarded("绘制", [&] { window->Prepare(texture, level); });
    return;
  }
}

void Engine::HandleEvents() {
  while (!events.empty()) {
    const InputEvent event = std::move(events.front());
    events.pop_front();
    if (event.type == InputEvent::Type::Quit) Quit();
    if (event.type == InputEvent::Type::Redraw) stage->Invalidate();
    Guarded("输入", [&] { router->Route(event); });
    // Whoever reads the raw input once a frame must see every press where it happened.
    if (event.type == InputEvent::Type::Press || event.key == Key::Back) break;
  }
}

Rect Engine::CanvasPixels(float pixelScale) const {
  return {{},
          {std::floor(kCanvasSize.x * pixelScale + 0.5f),
           std::floor(kCanvasSize.y * pixelScale + 0.5f)}};
}

Engine::Painted Engine::Paint(float pixelScale) {
  drawList->Clear();
  Painter painter(*drawList, pixelScale);
  const Rect canvas = CanvasPixels(pixelScale);
  Painted painted{.failed = true};
  Guarded("绘制", [&] {
    const bool rescaled = std::exchange(paintedScale, pixelScale) != pixelScale;
    if (rescaled) stage->Invalidate();
    const Stage::Changes changes = stage->TakeChanges();
    LayOutChanges(*stage, changes.all);
    // What the layout moved.
    const Stage::Changes moved = stage->TakeChanges();
    const int64_t painting = stage->StartPainting(changes.all);
    if (changes.all) {
      PaintWhole(*stage->Root(), painter, painting);
      router->PaintFocus(painter);
      painted = {canvas, canvas.Width() * canvas.Height()};
      return;
    }
    DrawList scratch;
    scratch.SetMeasuring(true);
    Painter measurer(scratch, pixelScale);
    Region region = MeasureChanges(*stage->Root(), changes, moved, measurer, painting);
    router->PaintFocus(measurer);
    const Rect focus = scratch.TakeCovered();
    if (focus != focusCovered) {
      region.Add(focus);
      region.Add(focusCovered);
      focusCovered = focus;
    }
    const Region parts = region.Snapped(canvas);
    for (const Rect& part : parts.Rects()) {
      drawList->BeginArea(part);
      painter.limit = part;
      PaintWithin(*stage->Root(), painter);
      router->PaintFocus(painter);
      painted.bounds = painted.bounds.Union(part);
      painted.pixels += part.Width() * part.Height();
    }
    painted.failed = false;
  });
  return painted;
}

void Engine::PaintAll(DrawList& list, float pixelScale) {
  list.Clear();
  Painter painter(list, pixelScale);
  Guarded("绘制", [&] {
    VisitShown(*stage->Root(), [&](Widget& widget, const Rect& rect, const Painter::State& state) {
      painter.state = state;
      widget.Paint(painter, rect);
    });
    router->PaintFocus(painter);
  });
}

Bitmap Engine::Capture() {
  if (!window && !captureWindow) {
    captureWindow = std::make_unique<Window>(Window::Kind::Offscreen, "");
  }
  Window& target = window ? *window : *captureWindow;
  drawList->Clear();
  Guarded("绘制", [&] {
    LayOutChanges(*stage, true);
    PaintAll(*drawList, target.PixelScale());
  });
  return target.Capture(*drawList);
}

void Engine::KeepFrames() {
  if (window || keepsFrames) return;
  // Screenshots are drawn in the same window, apart from the frames.
  if (!captureWindow) captureWindow = std::make_unique<Window>(Window::Kind::Offscreen, "");
  captureWindow->DrawUnseen(true);
  keepsFrames = true;
  stage->Invalidate();
}

Rect Engine::CheckRepaint() {
  Window* const target = Target();
  // Nothing shown yet.
  if (!target || framesDrawn == 0) return {};
  if (!check) check = std::make_unique<RepaintCheck>();
  return check->Check(
      *stage->Root(), [this](Painter& painter) { router->PaintFocus(painter); }, *target);
}

Bitmap Engine::Shown() { return window ? window->Shown() : Bitmap{}; }

}  // namespace quorvel
