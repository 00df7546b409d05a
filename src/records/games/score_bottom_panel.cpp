#include "records/games/score_bottom_panel.h"

#include <fmt/core.h>

#include "core/net/net_mngr.h"
#include "core/shell/input/touch_move.h"
#include "engine/anim/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "records/common/record_texts.h"
#include "records/common/reply_view.h"

namespace quorvel {
namespace {

// Here "1" is the last hundred games, not one day.
constexpr struct {
  const char* type;
  const char* caption;
} kPeriods[] = {{"1", "100局"}, {"7", "7日"}, {"30", "30日"}};

constexpr float kUnderlineTime = 0.3f;

ListRow GameRow(const Reply& game) {
  ListRow row = CopyRow(ListRowType::GameRecordRow, game,
                        {{"ID", "id"},
                         {"URL", "url"},
                         {"DeskName", "deskName"},
                         {"Chouma", "chouma"},
                         {"Time", "time"},
                         {"InfoName", "cldId"},
                         {"Score", "score"},
                         {"gameType", "deskType"},
                         {"insurance", "insurance"}});
  row.values["InfoData"] = DayText(game.TextOr("date"));
  row.values["InfoTime"] = ClockText(game.TextOr("date"));
  return row;
}

}  // namespace

QUORVEL_COMPONENT(ScoreBottomPanel);

void ScoreBottomPanel::OnCreate() {
  BindList("List").Connect(this, &ScoreBottomPanel::SetFriendReflash);
  OnTap("TitleBar/Back", &BasePlane::Close);
  tabs = Child<ToggleGroup>("Tabs");
  tabs->onSelected.Connect(this, &ScoreBottomPanel::ChoosePeriod);
}

void ScoreBottomPanel::OnAddStart() {
  TouchMove::ClearActions();
  pager.Rewind();
  tabs->Select(0);
}

void ScoreBottomPanel::OnAddComplete() {
  TouchMove::Listen(TouchMove::ActionType::Left, this, [this] { left(); });
  TouchMove::Listen(TouchMove::ActionType::Right, this, [this] { right(); });
  pager.Restart();
}

bool ScoreBottomPanel::AskForPage(int page) {
  return NetMngr::Send("g/QDGetGameRecordTotal", {type, page, showPage});
}

void ScoreBottomPanel::SetData(const Reply& reply) {
  const ReplyView totals{Child("Totals"), reply};
  totals.Text("Games/Value", "gameCount");
  totals.Text("Hands/Value", "shoushu");
  totals.Score("Profit/Value", "profit");
  ShowPage(reply, "GameRecordLog", GameRow);
}

void ScoreBottomPanel::ChoosePeriod(int tab) {
  type = kPeriods[tab].type;
  MarkTab(tab);
  pager.Restart();
}

void ScoreBottomPanel::MarkTab(int tab) {
  const std::vector<Ref<Toggle>> toggles = tabs->Toggles();
  for (int i = 0; i < std::ssize(kPeriods); ++i) {
    toggles[i]->Child<Label>("Label")->SetText(fmt::format(
        "<color={}>{}</color>", i == tab ? "#FFFFFFFF" : "#888888FF", kPeriods[i].caption));
  }
  const Ref<Node> underline = tabs->Child("Underline");
  tween::StopAll(underline);
  tween::ScaleX(underline, 1.5f, kUnderlineTime / 2).OnComplete(this, [underline] {
    tween::ScaleX(underline, 1, kUnderlineTime / 2);
  });
  tween::MoveX(underline, toggles[tab]->node->Position().x, kUnderlineTime);
}

// The swipes stay registered while the screen is covered or closed.
void ScoreBottomPanel::Swipe(int step) {
  if (IsOnTop()) tabs->Select(tabs->SelectedIndex() + step);
}

}  // namespace quorvel
