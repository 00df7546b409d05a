#pragma once

#include "engine/ui/slider.h"

namespace quorvel {

class Carousel;

// Turns a carousel's pages: by drag, by flick and by itself.
class CarouselCtrl : public Control {
 public:
  CarouselCtrl() { SetShowsFeedback(false); }

  void Init(Ref<Carousel> owner, Ref<Slider> position);
  // Both hold the index to the pages.
  void MoveToIndex(int index);
  void JumpToIndex(int index);
  int SelectIndex() const { return selectIndex; }

 private:
  void OnFrame() override;
  void HandlePress(Vec2 position) override;
  bool WantsDrag(Vec2 travel) const override;
  void HandleDrag(Vec2 position) override;
  void HandleRelease() override;

  int LastIndex() const;
  double Select(int index);
  void SettleAfterLongPress(double moved);

  Ref<Carousel> carousel;
  Ref<Slider> scrollbar;
  int selectIndex = 0;
  double pointDownTime = 0;
  double pointDownValue = 0;
  float pointDownX = 0;
  float autoPlayTimer = 0;
  bool canPlay = true;
  bool isForRight = true;
  Job move;
};

}  // namespace quorvel
