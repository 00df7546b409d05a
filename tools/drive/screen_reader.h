#pragma once

#include <optional>
#include <vector>

#include "engine/ui/label.h"

namespace quorvel {

// The labels that a user can read now, back to front.
std::vector<Ref<Label>> VisibleLabels();

// The centre of a label's text, or else of the node, on the canvas.
Vec2 CenterOf(const Ref<Node>& node);

// Why a press at that point of the canvas, the node's centre unless told, would not reach the node;
// empty when it would.
std::string ObstacleTo(const Ref<Node>& node, std::optional<Vec2> point = std::nullopt);

}  // namespace quorvel
