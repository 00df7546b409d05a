#pragma once

#include <optional>

#include "engine/base/input_event.h"

union SDL_Event;

namespace quorvel {

// None for an event that the engine has no use for. `toCanvas` maps window coordinates.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, const Transform& toCanvas);

}  // namespace quorvel
