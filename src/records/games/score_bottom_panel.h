#pragma once

#include "records/common/paged_plane.h"

namespace quorvel {

class ToggleGroup;

// The user's finished games of one period, under their totals. Despite its name, a top plane.
class ScoreBottomPanel : public PagedPlane {
 public:
  void SetData(const Reply& reply);

 private:
  void OnCreate() override;
  void OnAddStart() override;
  void OnAddComplete() override;
  bool AskForPage(int page) override;
  void SetFriendReflash() { pager.AskNext(); }
  void ChoosePeriod(int tab);
  void MarkTab(int tab);
  void left() { Swipe(-1); }
  void right() { Swipe(1); }
  void Swipe(int step);

  std::string type = "1";
  Ref<ToggleGroup> tabs;
};

}  // namespace quorvel
