#pragma once

#include "core/shell/planes/base_plane.h"

namespace quorvel {

// One club's screen, with its announcements, rooms and game records.
class ClubPanel : public BasePlane {
 public:
  std::string clubId;
};

}  // namespace quorvel
