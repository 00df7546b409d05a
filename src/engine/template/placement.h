#pragma once

#include "engine/template/attributes.h"

namespace quorvel {

// Sets a node's rectangle from its element: edges, size, anchors, pivot, scale and rotation.
void ApplyPlacement(Node& node, const Attributes& attributes);

// Whether the element says how long it is along the axis.
bool HasOwnSize(const Attributes& attributes, Axis axis);

}  // namespace quorvel
