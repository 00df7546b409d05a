/*
 * Turns presses, drags and elapsed time into scrollbar values from 0 to 1, from which the carousel
 * places its pages. A press stops the running move and autoplay and records where it began; a drag
 * offsets the scrollbar from there; the release settles on a page and restarts the autoplay wait.
 * Jumps and animated moves both go through Select, which stops the old move, clamps the index and
 * sets the dots.
 */
#include "device/extras/carousel_ctrl.h"

#include <algorithm>
#include <cmath>

#include "device/extras/carousel.h"
#include "engine/anim/tween.h"
#include "engine/base/log.h"

namespace quorvel {

QUORVEL_COMPONENT(CarouselCtrl);

void CarouselCtrl::Init(Ref<Carousel> owner, Ref<Slider> position) {
  carousel = std::move(owner);
  scrollbar = std::move(position);
  autoPlayTimer = 0;
  canPlay = true;
}

int CarouselCtrl::LastIndex() const { return std::max(carousel->PageCount() - 1, 0); }

// Gives the scrollbar value at which the page lies.
double CarouselCtrl::Select(int index) {
  move.Stop();
  selectIndex = std::clamp(index, 0, LastIndex());
  for (int i = 0; i < carousel->PageCount(); ++i) {
    carousel->carouselList[i].dot->SetOn(i == selectIndex);
  }
  // Five pages have four steps, so index 2 lies at 0.5. A single page has none, and the check
  // avoids dividing by zero.
  return LastIndex() == 0 ? 0 : static_cast<double>(selectIndex) / LastIndex();
}

void CarouselCtrl::JumpToIndex(int index) { scrollbar->SetValue(Select(index)); }

void CarouselCtrl::MoveToIndex(int index) {
  const double target = Select(index);
  // The duration does not depend on the distance: at the default `moveSpeed` of 5, a move takes
  // 0.2 seconds.
  move = tween::Value(scrollbar->node, scrollbar->Value(), target, 1 / carousel->moveSpeed,
                      [bar = scrollbar](float value) { bar->SetValue(value); })
             .SetEase(Ease::Linear);
}

void CarouselCtrl::HandlePress(Vec2 position) {
  move.Stop();
  pointDownValue = scrollbar->Value();
  pointDownTime = Clock::Now();
  pointDownX = ToLocal(node, position).x;
  canPlay = false;
}

bool CarouselCtrl::WantsDrag(Vec2 travel) const { return std::abs(travel.x) > std::abs(travel.y); }

void CarouselCtrl::HandleDrag(Vec2 position) {
  if (LastIndex() == 0) return;
  // A finger moving left gives a positive share of a page: half the width is 0.5 pages, which adds
  // 0.125 to the scrollbar when there are five. It is measured from the press, so errors do not
  // add up over the drag.
  const float pages = (pointDownX - ToLocal(node, position).x) / node->Width();
  scrollbar->SetValue(pointDownValue + pages / LastIndex());
}

void CarouselCtrl::HandleRelease() {
  autoPlayTimer = 0;
  canPlay = true;
  const double moved = scrollbar->Value() - pointDownValue;
  if (Clock::Now() - pointDownTime > carousel->canMoveDragTimespan) {
    return SettleAfterLongPress(moved);
  }
  // The comparisons give 1, 0 or -1, so a flick turns one page however short its travel.
  MoveToIndex(selectIndex + (moved > 0) - (moved < 0));
}

void CarouselCtrl::SettleAfterLongPress(double moved) {
  // Rounds to the nearest page: with five pages, 0.15 is 0.6 steps and turns one page, while 0.1
  // is 0.4 steps and slides back.
  const int pages = std::lround(moved * LastIndex());
  MoveToIndex(selectIndex + pages);
  if (pages != 0) return;
  LogDebug("selectIndex {}", selectIndex);
  if (moved != 0 || carousel->carouselList.empty()) return;
  // A copy, since the callback may remove its page.
  const CarouselObj page = carousel->carouselList[selectIndex];
  if (page.callback) page.callback(page.texture);
}

void CarouselCtrl::OnFrame() {
  if (!canPlay || !carousel || !carousel->isAutoPlay || LastIndex() == 0) return;
  autoPlayTimer += Clock::Delta();
  if (autoPlayTimer < carousel->playTimespan) return WakeIn(carousel->playTimespan - autoPlayTimer);
  // Autoplay turns round at the ends, so three pages run 0, 1, 2, 1, 0.
  if (selectIndex == LastIndex()) isForRight = false;
  if (selectIndex == 0) isForRight = true;
  MoveToIndex(selectIndex + (isForRight ? 1 : -1));
  autoPlayTimer = 0;
}

}  // namespace quorvel
