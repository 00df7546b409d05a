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
  ShowProgress(0);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::optional<Reply> envelope = Reply::TryParse(lines[i]);
    if (!envelope || !envelope->IsMap()) continue;
    if (!envelope->Has("m")) break;
    NetMngr::regidReview({.hashtable = *envelope});
    ShowProgress(static_cast<float>(i + 1) / static_cast<float>(lines.size()));
    co_await Seconds(1);
  }
  ShowProgress(1);
}

// The share of the record's lines played so far, as the badge's bar.
void PopupReplay::ShowProgress(float played) {
  const Ref<Node> track = Child("Badge/Track");
  track->Child("Fill")->SetWidth(track->Width() * played);
}

}  // namespace quorvel
