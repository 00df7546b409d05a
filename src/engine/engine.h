#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/input_event.h"
#include "engine/render/bitmap.h"
#include "engine/render/window.h"

namespace quorvel {

class InputRouter;
class RepaintCheck;
class Texture;
class Stage;

// Ties the stage, the input and the window into frames. One exists at a time.
class Engine {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  // Without a window, frames are laid out and painted but shown nowhere.
  explicit Engine(std::unique_ptr<Window> window = nullptr);
  ~Engine();
  static Engine& Get();

  // Takes the window's events and steps in real time until Quit: at the frame rate while anything
  // moves, and otherwise once for each input, wake or timer.
  void Run();
  void Post(InputEvent event) { events.push_back(std::move(event)); }
  // One frame of that length. It is drawn only if something changed. An echo is a frame that runs
  // only because the last one drew (see Stage::IsEcho).
  void Step(double seconds = kFrameSeconds, bool echo = false);
  // Whether the next frame would run only because the last one drew: nothing asks for it by then.
  bool NextFrameIsEcho() const;

  void Quit() { quitting = true; }
  // Ends the run for a reason that the user must read: this frame's Step throws it.
  void Abort(std::string reason) { abortReason = std::move(reason); }
  bool IsQuitting() const { return quitting; }

  // The canvas as it would be drawn now, drawn whole.
  Bitmap Capture();
  // The canvas as the window shows it: painted where it changed, frame by frame.
  Bitmap Shown();
  // Window pixels to the canvas unit; 1 without a window.
  float PixelScale() const { return window ? window->PixelScale() : 1; }
  // Copies that level of the texture to the window once its decode ahead is done, one texture in a
  // frame that draws nothing, or now and then while frames draw, so that the frame that first shows
  // it has nothing left to wait for. Until then the loop looks in now and then; it draws nothing
  // for it.
  void PrepareAhead(const std::shared_ptr<Texture>& texture, int level);
  // Work that a later screen would otherwise do on its first frame, done in the same turns as the
  // copies above, before them. Without a window there is no frame to spare it for.
  void DoAhead(std::function<void()> work);
  int64_t FramesDrawn() const { return framesDrawn; }

  // For tests: each frame is kept in a picture of the canvas even without a window, and
  // CheckRepaint paints the canvas afresh into that same picture, wherever it may differ, and
  // compares. Where they differ, a change was drawn without being marked, or marked short of what
  // it moved.
  void KeepFrames();
  // The pixels, within the canvas, that differed from the whole canvas painted afresh; empty when
  // none did.
  Rect CheckRepaint();
  // The sum of the areas repainted, in pixels, and of the time that painting and showing them took.
  int64_t PixelsPainted() const { return pixelsPainted; }
  double PaintSeconds() const { return paintSeconds; }

 private:
  // Zero for the next frame at the frame rate, infinity to wait for input or a wake.
  double SecondsToNextFrame() const;
  void HandleEvents();
  void PrepareDecoded();
  // Hands what was freed back to the system, once frames were drawn since it last did.
  void ReturnFreedMemory();
  bool IsPreparing() const { return !preparing.empty() || !workAhead.empty(); }
  struct Painted {
    Rect bounds;  // in pixels
    float pixels = 0;
    bool failed = false;
  };

  // Lays out and paints what changed, into the draw list.
  Painted Paint(float pixelScale);
  // All that is shown, without laying out.
  void PaintAll(DrawList& list, float pixelScale);
  // The window that frames are drawn into, if any.
  Window* Target() const {
    return window ? window.get() : keepsFrames ? captureWindow.get() : nullptr;
  }
  Rect CanvasPixels(float pixelScale) const;

  // Declared in this order, so that the nodes go first and the window last.
  std::unique_ptr<Window> window;
  std::unique_ptr<Window> captureWindow;
  std::unique_ptr<DrawList> drawList;
  std::unique_ptr<RepaintCheck> check;
  std::unique_ptr<InputRouter> router;
  std::unique_ptr<Stage> stage;
  std::deque<InputEvent> events;
  std::vector<std::pair<std::weak_ptr<Texture>, int>> preparing;
  std::deque<std::function<void()>> workAhead;
  double preparedAt = 0;  // on the clock, when a picture was last prepared or the first asked for
  std::optional<Rect> caret;
  std::optional<std::string> abortReason;
  Rect focusCovered;
  int64_t framesDrawn = 0;
  int64_t pixelsPainted = 0;
  double paintSeconds = 0;
  float paintedScale = 0;
  std::optional<double> sceneLoadStart;  // until the scene's first frame is drawn, for the log
  int64_t framesDrawnBefore = 0;
  // On the clock, and the frames drawn by then.
  double memoryReturnedAt = -std::numeric_limits<double>::infinity();
  int64_t framesAtMemoryReturn = 0;
  bool keepsFrames = false;
  bool quitting = false;
};

}  // namespace quorvel
