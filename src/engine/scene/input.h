#pragma once

#include "engine/base/input_event.h"

namespace quorvel {

// The raw pointer and keys of this frame, whatever the widgets made of them.
class Input {
 public:
  // On the canvas.
  static Vec2 Pointer();
  static bool PointerWentDown();
  static bool PointerWentUp();
  static bool PointerIsHeld();
  // Keys that an input field took are not reported.
  static bool KeyWentDown(Key key);

  static void Record(const InputEvent& event);
  static void EndFrame();
  static void Reset();
};

}  // namespace quorvel
