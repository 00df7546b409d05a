#pragma once

#include "engine/render/painter.h"
#include "engine/scene/stage.h"

namespace quorvel {

class DrawList;

// Lays out again what changed since the last call: around each changed node, the outermost
// layout that its change may move. With `everything`, all that is shown.
void LayOutChanges(Stage& stage, bool everything);

// Paints all that is shown, back to front, and keeps what each node covers.
void PaintWhole(const Node& root, Painter& painter, int64_t painting);

// Measures what the changed nodes, and those that the layout moved, cover now, with `scratch` as
// a place to paint them, and gives that together with what they covered before: what to repaint,
// in pixels.
Region MeasureChanges(const Node& root, const Stage::Changes& changes, const Stage::Changes& moved,
                      Painter& scratch, int64_t painting);

// Paints, back to front, what lies within the painter's limit.
void PaintWithin(const Node& root, Painter& painter);

}  // namespace quorvel
