#pragma once

#include "records/common/paged_plane.h"

namespace quorvel {

// The hands of one finished game. A tap on one replays it.
class TheGamePaiTopPanel : public PagedPlane {
 public:
  void Open(std::string recordId);
  void SetData(const Reply& reply);

  std::string id;

 private:
  void OnCreate() override;
  void OnAddStart() override { pager.Rewind(); }
  void OnAddComplete() override { pager.Restart(); }
  bool AskForPage(int page) override;
  void SetReflash() { pager.AskNext(); }
};

}  // namespace quorvel
