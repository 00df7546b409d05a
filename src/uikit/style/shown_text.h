#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace quorvel {

// What a label shows, for the rules that take a value from the screen rather than from state: the
// share card and its link made from the room's texts, a caption that tells one dialog from
// another, a name or figure that a screen copies from another screen, a contact opened as it is
// shown, and the raise preset that bets the amount on it. Everywhere else a screen keeps its
// values in fields, money as numbers, and only writes them to its labels.
inline const std::string& TextShownOn(const Ref<Label>& label) { return label->Text(); }

}  // namespace quorvel
