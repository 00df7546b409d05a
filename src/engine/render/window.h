#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/input_event.h"
#include "engine/render/bitmap.h"

namespace quorvel {

class DrawList;
class Texture;

// Where frames are drawn and input comes from. The canvas keeps its shape, centred between bars.
class Window {
 public:
  enum class Kind {
    Desktop,    // resizable, sized to fit the display
    Offscreen,  // 720 x 1280 pixels without a display; OpenGL if there is one, else as Software
    Software,   // 720 x 1280 pixels without a display; quick to open
  };

  // Throws std::runtime_error with a line for the user when there is no display.
  Window(Kind kind, const std::string& title);
  ~Window();

  // Waits up to `seconds` (infinity for no limit) for the first event or a Wake, then takes all the
  // events that are there.
  std::vector<InputEvent> TakeEvents(double seconds);
  // Ends the current or next wait of TakeEvents early. Safe on any thread, even without a window.
  static void Wake();
  // Window pixels to the canvas unit.
  float PixelScale() const;
  // Draws the list within `area` (in pixels, from the top left corner of the canvas) into the
  // picture of the canvas that the window keeps, and shows that. False when the picture was lost
  // and all of it must be drawn again. Without a display there is nobody to show it to, and only a
  // software window draws it, unless told to.
  bool Present(const DrawList& list, const Rect& area);
  void DrawUnseen(bool value);
  // What the last Present sent to the display, in pixels of the output from its top left corner:
  // all of it, or where the window allows only the parts that changed.
  std::vector<Rect> Presented() const;
  // Whether a frame drawn in part sends the display only those parts: a desktop window drawn in
  // software, or through OpenGL where the driver can send a part of the back buffer.
  bool PresentsParts() const;
  // The kept picture, as the window shows it without the bars.
  Bitmap Shown();
  // A part of it, in pixels from its top left corner.
  Bitmap Shown(const Rect& part);
  // Draws the whole list on its own and reads it back, leaving what the window shows alone.
  Bitmap Capture(const DrawList& list);
  // Copies that level of the texture to the graphics driver now, as its first drawing would.
  void Prepare(const std::shared_ptr<Texture>& texture, int level);
  // Where on the canvas the input method shows its candidates; none ends text input.
  void SetTextInput(std::optional<Rect> caret);

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace quorvel
