#include "table/buy_in/approval_wait.h"

#include "engine/base/numbers.h"
#include "engine/scene/clock.h"
#include "engine/ui/label.h"

namespace quorvel {

QUORVEL_COMPONENT(ApprovalWait);

void ApprovalWait::Begin(int seconds) {
  timer = seconds;
  SetActive(true);
}

void ApprovalWait::OnFrame() {
  timer = std::max(timer - Clock::Delta(), 0.0);
  if (timer > 0) WantFrames();
  Child<Label>("Text")->SetText(std::to_string(ToInt(timer)));
}

}  // namespace quorvel
