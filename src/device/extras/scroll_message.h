#pragma once

#include <deque>

#include "engine/ui/label.h"

namespace quorvel {

// A one-line notice that runs from right to left. It is hidden while it has nothing to say.
class ScrollMessage : public Component {
 public:
  // A count of 0 or less plays the message until it is removed.
  void AddMessage(std::string msg, int repeatCount);
  void RemoveFirstMessage();
  void ClearAllMessage();
  int MessageCount() const { return static_cast<int>(listMessage.size()); }

  float moveSpeed = 50;  // canvas units a second

 private:
  struct Message {
    std::string msg;
    int repeat;  // plays left, or kEndless
  };
  static constexpr int kEndless = -1;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void PlayNext();

  Ref<Node> mask;
  Ref<Label> textMessage;
  std::deque<Message> listMessage;
};

}  // namespace quorvel
