/*
 * Keeps a queue of notices and scrolls the front one leftwards each frame. PlayNext is the single
 * place that picks a message, spends one of its plays and hides the node when the queue runs dry.
 * Adding to an idle queue, removing, clearing and the end of a run all lead there.
 */
#include "device/extras/scroll_message.h"

namespace quorvel {

QUORVEL_COMPONENT(ScrollMessage);

void ScrollMessage::OnCreate() {
  mask = Child("Mask");
  textMessage = Child<Label>("Mask/Text");
}

void ScrollMessage::OnStart() {
  if (listMessage.empty()) SetActive(false);
}

void ScrollMessage::AddMessage(std::string msg, int repeatCount) {
  // A count of 2 is stored as 2, drops to 1 and then 0 as its two plays begin, and the next
  // PlayNext discards it.
  listMessage.push_back({std::move(msg), repeatCount > 0 ? repeatCount : kEndless});
  // A running notice is not interrupted; the new one waits its turn.
  if (listMessage.size() > 1 && node->IsActiveSelf()) return;
  SetActive(true);
  PlayNext();
}

void ScrollMessage::RemoveFirstMessage() {
  if (!listMessage.empty()) listMessage.pop_front();
  PlayNext();
}

void ScrollMessage::ClearAllMessage() {
  listMessage.clear();
  PlayNext();
}

void ScrollMessage::PlayNext() {
  while (!listMessage.empty() && listMessage.front().repeat == 0) listMessage.pop_front();
  if (listMessage.empty()) return SetActive(false);
  Message& message = listMessage.front();
  if (message.repeat != kEndless) --message.repeat;
  textMessage->SetText(message.msg);
  textMessage->node->SetWidth(textMessage->PreferredSize(kX).value_or(0));
  textMessage->node->SetPosition({});
}

void ScrollMessage::OnFrame() {
  WantFrames();
  const Ref<Node> text = textMessage->node;
  text->SetX(text->Position().x - Clock::Delta() * moveSpeed);
  // With a mask 600 wide and a text 200 wide, the run ends at x = -800.
  if (text->Position().x <= -(mask->Width() + text->Width())) PlayNext();
}

}  // namespace quorvel
