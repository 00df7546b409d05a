#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace quorvel {

// The letter and digit keys are their lower-case characters: Key{'j'}.
enum class Key : int {
  None = 0,
  Space = ' ',
  Back = 0x100,  // Escape
  Enter,
  Backspace,
  Delete,
  Tab,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  PageUp,
  PageDown,
};

struct InputEvent {
  enum class Type {
    Press,
    Move,
    Release,
    Wheel,
    Key,
    Text,     // typed, or committed by the input method
    Compose,  // the input method's unfinished text; empty when it ends
    Redraw,   // the window was resized or uncovered
    Quit,
  };

  Type type = Type::Move;
  Vec2 position;  // on the canvas, from its bottom left corner
  Vec2 wheel;     // in notches; y is positive away from the user
  Key key = Key::None;
  bool shift = false;
  bool control = false;
  bool repeat = false;
  std::string text;
};

}  // namespace quorvel
