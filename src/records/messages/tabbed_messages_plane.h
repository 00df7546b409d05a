#pragma once

#include "records/common/paged_plane.h"

namespace quorvel {

// A list of messages under tabs, which always opens on the first.
class TabbedMessagesPlane : public PagedPlane {
 protected:
  virtual void SetReflash() { pager.AskNext(); }

  // The selected tab, counted from "1".
  std::string type = "1";

 private:
  void OnCreate() override;
  void OnAddStart() override;
  void OnAddComplete() override;
  void ShowTab(int tab);
};

}  // namespace quorvel
