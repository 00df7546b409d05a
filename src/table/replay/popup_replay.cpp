#include "table/replay/popup_replay.h"

#include "core/net/net_mngr.h"
#include "core/shell/static_data.h"
#include "core/shell/static_function.h"
#include "engine/ui/label.h"

namespace quorvel {

QUORVEL_COMPONENT(PopupReplay);

void PopupReplay::OnCreate() {
  Child<Label>("Image/Text")->SetText("返回大厅");
  OnTap("Image", [] { StaticFunction::ChangeScene("Main"); });
}

void PopupReplay::OnStart() { StartRoutine(ReviewGame(StaticData::reviewData)); }

Routine PopupReplay::ReviewGame(std::vector<std::string> lines) {
  for (const std::string& line : lines) {
    const std::optional<Reply> envelope = Reply::TryParse(line);
    if (!envelope || !envelope->IsMap()) continue;
    if (!envelope->Has("m")) break;
    NetMngr::regidReview({.hashtable = *envelope});
    co_await Seconds(1);
  }
}

}  // namespace quorvel
