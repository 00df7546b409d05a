// A developer's demos, for a node with a list as its child. No screen carries them.
#include "uikit/list/chat_scroller.h"

namespace quorvel {
namespace {

// Finds its list and leaves it empty.
class ExRedPacketSendMessage : public Component {
  void OnStart() override { list = Child<ChatScroller>("ChatScroller"); }

  Ref<ChatScroller> list;
};

// Fills its list with blank games.
class SendMessage : public Component {
  static constexpr int kRowCount = 14;

  void OnStart() override {
    const Ref<ChatScroller> list = Child<ChatScroller>("ChatScroller");
    for (int i = 0; i < kRowCount; ++i) {
      list->AddDataAt(list->DataLength(), {ListRowType::TableRow, {}});
    }
  }
};

QUORVEL_COMPONENT(ExRedPacketSendMessage);
QUORVEL_COMPONENT(SendMessage);

}  // namespace
}  // namespace quorvel
