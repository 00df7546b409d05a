#include "clubs/club_manager.h"

#include "core/shell/planes/plane_manager.h"

namespace quorvel {

QUORVEL_COMPONENT(ClubManager);

void ClubManager::OnCreate() {
  clubManager = this;
  containerBottom = Child("ContainerBottom");
  containerTop = Child("ContainerTop");
  containerPopup = Child("ContainerPopup");
  planeManager = node->Get<PlaneManager>();
}

}  // namespace quorvel
