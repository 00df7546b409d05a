#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"

namespace quorvel {

class Node;
class Widget;
class Window;

// Paints the whole canvas afresh into the picture that a window keeps and compares, for tests. A
// pixel can only have gone stale where the whole canvas looks otherwise than at the last check, or
// where frames were drawn since; only there is it painted and compared.
class RepaintCheck {
 public:
  // Paints what is drawn above the nodes, such as the focus.
  using Overlay = std::function<void(Painter&)>;

  RepaintCheck();
  ~RepaintCheck();

  // What a frame repainted since the last check, in pixels.
  void AddPainted(const Rect& area) { painted.Add(area); }
  // The pixels that differed from the canvas painted afresh, which are then mended.
  Rect Check(const Node& root, const Overlay& overlay, Window& target);

 private:
  // What one widget drew, in the list of the whole canvas.
  struct Piece {
    const Widget* widget = nullptr;  // none for the overlay
    size_t firstPoint = 0;
    size_t endPoint = 0;
    size_t firstBatch = 0;
    size_t endBatch = 0;
    Rect bounds;
  };
  struct Whole {
    DrawList list;
    std::vector<Piece> pieces;
  };

  void PaintWhole(const Node& root, const Overlay& overlay, float pixelScale, Whole& whole) const;
  // Where the two paintings of the whole differ; all of the canvas where their order does.
  Region Changes(const Whole& before, const Whole& now, const Rect& canvas) const;

  std::unique_ptr<Whole> last;
  Region painted;
};

}  // namespace quorvel
