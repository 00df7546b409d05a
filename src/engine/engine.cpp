#include "engine/engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/render/draw_list.h"
#include "engine/scene/stage.h"
#include "engine/ui/input_router.h"
#include "engine/ui/repaint.h"

namespace quorvel {
namespace {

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
    double now = MonotonicSeconds();
    // The window waits in whole milliseconds.
    const double due = last + kFrameSeconds - 0.001;
    do {
      const double wait = now < due ? due + 0.001 - now : 0;
      for (InputEvent& event : window->TakeEvents(wait)) Post(std::move(event));
      now = MonotonicSeconds();
    } while (now < due);
    Step(std::min(now - std::exchange(last, now), kLongestFrame));
  }
}

void Engine::Step(double seconds) {
  stage->BeginFrame(seconds);
  HandleEvents();
  stage->Update();
  Guarded("输入", [this] { router->Update(); });
  if (stage->IsInvalid()) {
    const double start = MonotonicSeconds();
    const Painted painted = Paint(window ? window->PixelScale() : 1);
    if (!painted.bounds.IsEmpty()) {
      if (window && !window->Present(*drawList, painted.bounds)) stage->Invalidate();
      ++framesDrawn;
    }
    stage->MarkDrawn();
    pixelsPainted += static_cast<int64_t>(painted.pixels);
    paintSeconds += MonotonicSeconds() - start;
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

Engine::Painted Engine::Paint(float pixelScale) {
  drawList->Clear();
  Painter painter(*drawList, pixelScale);
  const Rect canvas{{},
                    {std::floor(kCanvasSize.x * pixelScale + 0.5f),
                     std::floor(kCanvasSize.y * pixelScale + 0.5f)}};
  Painted painted;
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
    Region region = MeasureChanges(*stage->Root(), changes, measurer, painting);
    region.Add(MeasureChanges(*stage->Root(), moved, measurer, painting));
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
  });
  return painted;
}

Bitmap Engine::Capture() {
  if (!window && !captureWindow) {
    captureWindow = std::make_unique<Window>(Window::Kind::Offscreen, "");
  }
  Window& target = window ? *window : *captureWindow;
  drawList->Clear();
  Painter painter(*drawList, target.PixelScale());
  Guarded("绘制", [&] {
    LayOutChanges(*stage, true);
    VisitShown(*stage->Root(), [&](Widget& widget, const Rect& rect, const Painter::State& state) {
      painter.state = state;
      widget.Paint(painter, rect);
    });
    router->PaintFocus(painter);
  });
  return target.Capture(*drawList);
}

Bitmap Engine::Shown() { return window ? window->Shown() : Bitmap{}; }

}  // namespace quorvel
