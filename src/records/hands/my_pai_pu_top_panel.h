#pragma once

#include "records/common/paged_plane.h"

namespace quorvel {

// The user's hands across all games, with a filter for the least pot.
class MyPaiPuTopPanel : public PagedPlane {
 public:
  void SetFriendData(const Reply& reply);
  // Stores the least pot, in blinds, and reloads with it.
  void SetOdds(int blinds);

 private:
  static constexpr int kNoFilter = -1;

  void OnCreate() override;
  void OnAddStart() override { pager.Rewind(); }
  void OnAddComplete() override { Reload(odds); }
  bool AskForPage(int page) override;
  void SetFriendReflash() { pager.AskNext(); }
  void Reload(int filter);

  int odds = kNoFilter;
  int listedOdds = kNoFilter;  // what page 1 was asked with, and so every later page
};

}  // namespace quorvel
