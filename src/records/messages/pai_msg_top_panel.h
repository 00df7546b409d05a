#pragma once

#include "records/messages/tabbed_messages_plane.h"

namespace quorvel {

// Buy-in requests: those that wait for the user's approval, and the user's own. The hall and the
// table each have one.
class PaiMsgTopPanel : public TabbedMessagesPlane {
 public:
  // The waiting requests, and the user's own.
  void SetData(const Reply& reply);
  void SetData2(const Reply& reply);
  void IsAgreeFinished();

  // The table's own list. The table lies in a folder above this one, so app/ connects it.
  static inline std::function<Ref<PaiMsgTopPanel>()> ofTable;

 private:
  bool AskForPage(int page) override;
};

}  // namespace quorvel
