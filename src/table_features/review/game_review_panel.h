#pragma once

#include <vector>

#include "core/net/reply.h"
#include "table_features/paging/paged_panel.h"

namespace quorvel {

class Image;

// The hands played at this table, one to a page: its board, and a row for each player.
class GameReviewPanel : public PagedPanel {
 public:
  void RoundReviewCallBack(const Reply& hand);
  // Leaves an empty page.
  void ClearItem();

  // The view: 0 for all hands, 1 for the user's own.
  int isMine() const;

 private:
  void OnCreate() override;
  void AskForPage() override { Ask(isMine()); }
  void Ask(int view);
  void EndDrag();
  void QuietenBoard();

  std::vector<Ref<Image>> commonCards;
  Ref<Label> baoxian;
};

}  // namespace quorvel
