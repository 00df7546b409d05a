#include "core/shell/planes/base_plane.h"

#include "core/shell/planes/plane_manager.h"

namespace quorvel {

void BasePlane::Close() {
  if (!IsOnTop()) return;
  navigator->SidePlane() == this ? navigator->RemoveSidePlane() : navigator->RemoveTopPlane();
}

bool BasePlane::IsOnTop() const {
  return navigator && (navigator->TopPlane() == this || navigator->SidePlane() == this);
}

}  // namespace quorvel
