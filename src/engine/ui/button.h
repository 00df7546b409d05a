#pragma once

#include "engine/ui/control.h"

namespace quorvel {

class Button : public Control {
 public:
  Signal<> onClick;
  // For press-and-hold; the release also comes when the press turns into a drag and then ends.
  Signal<> onPress;
  Signal<> onRelease;

 private:
  std::unique_ptr<Component> Copy() const override { return std::make_unique<Button>(*this); }
  void HandlePress(Vec2) override { onPress.Emit(); }
  void HandleRelease() override { onRelease.Emit(); }
  void HandleTap(Vec2) override { onClick.Emit(); }
};

}  // namespace quorvel
