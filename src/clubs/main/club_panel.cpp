#include "clubs/main/club_panel.h"

namespace quorvel {

QUORVEL_COMPONENT(ClubPanel);

}  // namespace quorvel
