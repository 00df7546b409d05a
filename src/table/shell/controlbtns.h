#pragma once

#include "engine/scene/component.h"

namespace quorvel {

// The buttons in the corners of the table.
class Controlbtns : public Component {
 public:
  // A club's table has the messages button in the place of the share button.
  void SetClubRoom(bool isClubRoom);

 private:
  void OnCreate() override;
};

}  // namespace quorvel
