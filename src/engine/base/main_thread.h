#pragma once

#include <string_view>

namespace quorvel {

// The thread that started the program, which runs the engine.
bool IsMainThread();
// Throws std::logic_error on any other thread: `what` may only be used on the main one.
void ExpectMainThread(std::string_view what);

}  // namespace quorvel
