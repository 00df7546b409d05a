#pragma once

#include <functional>
#include <vector>

#include "core/shell/planes/base_plane.h"

namespace quorvel {

// The edge that a side plane comes from.
enum class SidePlaneDirection { LEFT, RIGHT, TOP, BOTTOM };

// A scene's navigator: one bottom plane, a stack of top planes that slide in over it, and at most
// one drawer at an edge. It answers the back key. Empty planes are ignored.
class PlaneManager : public Component {
 public:
  // Both containers fill the screen.
  void Init(Ref<Node> bottomParent, Ref<Node> topParent);

  void ShowBottomPlane(Ref<BasePlane> plane);
  // A covered plane comes to the top; the visible one stays as it is.
  void AddTopPlane(Ref<BasePlane> plane);
  // What the back key does, so with no top plane it may ask to quit. A screen that means to close
  // itself calls its own Close.
  void RemoveTopPlane();
  void RemovePlaneFromStack(const Ref<BasePlane>& plane);
  // `size` is measured from the edge. Refused until an earlier side plane has gone.
  void AddSidePlane(Ref<BasePlane> plane, const Ref<Node>& parent, SidePlaneDirection direction,
                    float size);
  void RemoveSidePlane();

  Ref<BasePlane> BottomPlane() const { return bottomPlane; }
  Ref<BasePlane> TopPlane() const { return planeStack.empty() ? nullptr : planeStack.back(); }
  // Empty once it starts to slide out.
  Ref<BasePlane> SidePlane() const { return sidePlaneIsLeaving ? nullptr : sidePlane; }
  // True for a covered plane too, and false for one that is closing.
  bool IsInStack(const Ref<BasePlane>& plane) const;
  int TopPlaneCount() const { return static_cast<int>(planeStack.size()); }

  // The back key in the hall tries this before it asks to quit; true when a club screen was open.
  static inline std::function<bool()> closeClubScreen;

  float topPlaneMoveTime = 0.2f;
  float sidePlaneMoveTime = 0.2f;
  // A covered plane moves left by the new plane's width divided by this.
  float movePosition = 1;

 private:
  void OnFrame() override;
  void Adopt(const Ref<BasePlane>& plane, const Ref<Node>& parent);
  void Slide(const Ref<Node>& moved, Vec2 to, float seconds, std::function<void()> then = {});
  void SlideAway(const Ref<BasePlane>& plane, float x);
  void Uncover(const Ref<BasePlane>& plane);
  void GoBackFromBottom();
  void PlaceCatcher(const Ref<Node>& plane);

  Ref<Node> bottomPlanesParent;
  Ref<Node> topPlanesParent;
  Ref<BasePlane> bottomPlane;
  std::vector<Ref<BasePlane>> planeStack;
  Ref<BasePlane> sidePlane;
  Ref<Node> sidePlaneBg;
  bool sidePlaneIsLeaving = false;
};

}  // namespace quorvel
