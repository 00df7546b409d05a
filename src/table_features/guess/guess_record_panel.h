#pragma once

#include "core/net/reply.h"
#include "table_features/paging/paged_panel.h"

namespace quorvel {

class Slider;

// The user's past side bets, with a slider to leaf through the pages.
class GuessRecordPanel : public PagedPanel {
 public:
  void GuessRecordCallBack(const Reply& reply);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void AskForPage() override;
  void BeginDrag();
  void EndDrag();

  Ref<Slider> s;  // the page slider
};

}  // namespace quorvel
