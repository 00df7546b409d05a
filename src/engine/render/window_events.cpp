/*
 * Turns one SDL event into at most one engine event, and gives none for input the engine ignores.
 * TranslateEvent picks a builder by event type; the mouse builders map window coordinates through
 * the given transform. Nothing is remembered between calls, so presses, moves and releases are not
 * matched up here.
 */
#include "engine/render/window_events.h"

#include <SDL2/SDL.h>

#include <memory>

namespace quorvel {
namespace {

using Type = InputEvent::Type;

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_SPACE, Key::Space},       {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},      {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},     {SDLK_TAB, Key::Tab},        {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},       {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},         {SDLK_END, Key::End},        {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
};

// SDL key codes for letters and digits are their ASCII values, so the A key, code 97, becomes
// Key{97} without a table entry. Key must keep those values for this to hold.
Key ToKey(SDL_Keycode code) {
  if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9')) return Key{code};
  for (const auto& [named, key] : kNamedKeys) {
    if (named == code) return key;
  }
  return Key::None;
}

std::optional<InputEvent> KeyEvent(const SDL_KeyboardEvent& event) {
  const Key key = ToKey(event.keysym.sym);
  if (key == Key::None) return std::nullopt;
  return InputEvent{.type = Type::Key,
                    .key = key,
                    .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                    .control = (event.keysym.mod & KMOD_CTRL) != 0,
                    .repeat = event.repeat != 0};
}

// Half a unit is added to aim at the middle of the pixel: x = 10 goes into the transform as 10.5.
// SDL's mouse events carry no modifier keys, so shift is the state at translation time.
InputEvent PointerEvent(Type type, int x, int y, const Transform& toCanvas) {
  return {.type = type,
          .position = toCanvas.Apply(Vec2{x + 0.5f, y + 0.5f}),
          .shift = (SDL_GetModState() & KMOD_SHIFT) != 0};
}

InputEvent WheelEvent(const SDL_MouseWheelEvent& event, const Transform& toCanvas) {
  InputEvent result = PointerEvent(Type::Wheel, event.mouseX, event.mouseY, toCanvas);
  result.wheel = {event.preciseX, event.preciseY};
  return result;
}

// SDL sends SIZE_CHANGED for a resize by the user as well as by the program, so RESIZED needs no
// case of its own.
bool NeedsRedraw(const SDL_WindowEvent& event) {
  return event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
         event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED;
}

}  // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, const Transform& toCanvas) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return PointerEvent(event.type == SDL_MOUSEBUTTONDOWN ? Type::Press : Type::Release,
                          event.button.x, event.button.y, toCanvas);
    case SDL_MOUSEMOTION:
      return PointerEvent(Type::Move, event.motion.x, event.motion.y, toCanvas);
    case SDL_MOUSEWHEEL:
      return WheelEvent(event.wheel, toCanvas);
    case SDL_KEYDOWN:
      return KeyEvent(event.key);
    case SDL_TEXTINPUT:
      return InputEvent{.type = Type::Text, .text = event.text.text};
    case SDL_TEXTEDITING:
      return InputEvent{.type = Type::Compose, .text = event.edit.text};
    case SDL_TEXTEDITING_EXT: {
      // SDL allocates this text and leaves freeing it to the receiver. An event of this type must
      // therefore be translated only once, as a second pass would free it again.
      const std::unique_ptr<char, decltype(&SDL_free)> text(event.editExt.text, SDL_free);
      return InputEvent{.type = Type::Compose, .text = text ? text.get() : ""};
    }
    case SDL_WINDOWEVENT:
      if (!NeedsRedraw(event.window)) return std::nullopt;
      return InputEvent{.type = Type::Redraw};
    case SDL_RENDER_DEVICE_RESET:
      return InputEvent{.type = Type::Redraw};
    case SDL_QUIT:
      return InputEvent{.type = Type::Quit};
    default:
      return std::nullopt;
  }
}

}  // namespace quorvel
