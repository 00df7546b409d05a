/*
 * Gathers the pointer and key events of a frame into one shared record: Record writes it, the
 * getters read it, and EndFrame clears what lasts a single frame, while the position and the held
 * flag stay until an event or Reset changes them.
 */
#include "engine/scene/input.h"

#include <algorithm>
#include <vector>

namespace quorvel {
namespace {

struct InputState {
  Vec2 pointer;
  bool held = false;
  bool wentDown = false;
  bool wentUp = false;
  std::vector<Key> keys;
} state;

}  // namespace

Vec2 Input::Pointer() { return state.pointer; }
bool Input::PointerWentDown() { return state.wentDown; }
bool Input::PointerWentUp() { return state.wentUp; }
bool Input::PointerIsHeld() { return state.held; }
bool Input::KeyWentDown(Key key) { return std::ranges::count(state.keys, key) > 0; }

void Input::Record(const InputEvent& event) {
  using enum InputEvent::Type;
  if (event.type == Press || event.type == Move || event.type == Release) {
    state.pointer = event.position;
  }
  // A press and release in one frame leave both wentDown and wentUp true, though held is false
  // again.
  if (event.type == Press) state.held = state.wentDown = true;
  if (event.type == Release) {
    state.held = false;
    state.wentUp = true;
  }
  if (event.type == InputEvent::Type::Key && !event.repeat) state.keys.push_back(event.key);
}

void Input::EndFrame() {
  state.wentDown = state.wentUp = false;
  state.keys.clear();
}

void Input::Reset() { state = {}; }

}  // namespace quorvel
