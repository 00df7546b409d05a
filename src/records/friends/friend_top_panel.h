#pragma once

#include "records/common/paged_plane.h"

namespace quorvel {

// The friend list. While a search is on, its results take the list's place.
class FriendTopPanel : public PagedPlane {
 public:
  void SetFriendData(const Reply& reply);
  // A search's results.
  void SetData(const Reply& reply);
  void Reload() { pager.Restart(); }

 private:
  void OnCreate() override;
  void OnAddStart() override { pager.Rewind(); }
  void OnAddComplete() override { Reload(); }
  void OnRemoveComplete() override;
  bool AskForPage(int page) override;
  void SetFriendReflash() { pager.AskNext(); }
  void Search(const std::string& text);

  Ref<ChatScroller> results;
};

}  // namespace quorvel
