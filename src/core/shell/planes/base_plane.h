#pragma once

#include "engine/scene/component.h"

namespace quorvel {

class PlaneManager;

// A screen that a navigator shows. Its template starts with active="false".
class BasePlane : public Component {
 public:
  // Closes this screen, but only while it is the top plane or the open side plane.
  void Close();
  // It is the top plane, or the side plane and not on its way out.
  bool IsOnTop() const;
  // The navigator that opened it last; empty before that.
  const Ref<PlaneManager>& Navigator() const { return navigator; }

  // Before and after it slides in. A plane that a closing one uncovers gets neither.
  virtual void OnAddStart() {}
  virtual void OnAddComplete() {}
  // Before and after it leaves or is covered.
  virtual void OnRemoveStart() {}
  virtual void OnRemoveComplete() {}

 private:
  friend class PlaneManager;

  Ref<PlaneManager> navigator;
};

}  // namespace quorvel
