#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quorvel {

// Plays the downloaded hand record on the table, and has the button back to the hall.
class PopupReplay : public Component {
 private:
  void OnCreate() override;
  void OnStart() override;
  Routine ReviewGame(std::vector<std::string> lines);
  void ShowProgress(float played);
};

}  // namespace quorvel
