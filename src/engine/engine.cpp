#include "engine/engine.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/draw_list.h"
#include "engine/scene/stage.h"
#include "engine/ui/input_router.h"

namespace quorvel {
namespace {

// Pictures are large and short-lived: a decoded one goes to a window and is freed. From this size
// on a block goes back to the system when it is freed. Otherwise the allocator would raise this
// bound to the largest block freed so far, and keep the next ones for itself.
constexpr int kReturnedBlockBytes = 1 << 20;

// After a stall, animations go on from where they were and do not jump to their end.
constexpr double kLongestFrame = 1.0 / 3;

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
    // The window waits in whole milliseconds.
    const double due = last + kFrameSeconds - 0.001;
    do {
      const double left = now < due ? due + 0.001 - now : 0;
      for (InputEvent& event : window->TakeEvents(left)) Post(std::move(event));
      now = MonotonicSeconds();
    } while (now < due);
    Step(std::min(now - std::exchange(last, now), kLongestFrame));
  }
}

double Engine::SecondsToNextFrame() const {
  // A frame that changed something is followed by one more, for the hooks that answer a change on
  // the next frame.
  if (!events.empty() || framesDrawn != framesDrawnBefore) return 0;
  return stage->NextWake() - Clock::Now();
}

void Engine::Step(double seconds) {
  framesDrawnBefore = framesDrawn;
  const std::string scene = stage->SceneName();
  const double start = MonotonicSeconds();
  stage->BeginFrame(seconds);
  if (stage->SceneName() != scene) sceneLoadStart = start;
  HandleEvents();
  stage->Update();
  Guarded("输入", [this] { router->Update(); });
  if (stage->IsInvalid()) {
    Paint(window ? window->PixelScale() : 1);
    if (window) window->Present(*drawList);
    stage->MarkDrawn();
    ++framesDrawn;
    if (const auto loaded = std::exchange(sceneLoadStart, std::nullopt)) {
      LogInfo("「{}」首帧用时 {:.0f} ms", stage->SceneName(),
              (MonotonicSeconds() - *loaded) * 1000);
    }
  }
  if (window && std::exchange(caret, router->Caret()) != router->Caret())
    window->SetTextInput(caret);
  stage->EndFrame();
  if (abortReason) throw std::runtime_error(*abortReason);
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

void Engine::Paint(float pixelScale) {
  drawList->Clear();
  Painter painter(*drawList, pixelScale);
  Guarded("绘制", [&] {
    LayOutShown(*stage->Root());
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
  Paint(target.PixelScale());
  stage->Invalidate();
  return target.Capture(*drawList);
}

}  // namespace quorvel
