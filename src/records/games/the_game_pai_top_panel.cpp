#include "records/games/the_game_pai_top_panel.h"

#include "core/net/net_mngr.h"
#include "core/shell/planes/plane_manager.h"
#include "engine/ui/label.h"
#include "hall/hall_manager.h"
#include "records/common/record_texts.h"
#include "uikit/list/chat_scroller.h"

namespace quorvel {
namespace {

std::string HighlightSuffix(std::string_view sign) {
  if (sign == "1") return "(盈利最多牌型)";
  if (sign == "2") return "(亏损最多牌型)";
  if (sign == "3") return "(所弃最大牌型)";
  if (sign == "4") return "(亏损最大牌型)";
  return "";
}

ListRow HandRow(const Reply& hand) {
  ListRow row =
      CopyRow(ListRowType::GameHandRow, hand,
              {{"ID", "id"}, {"Pai", "paiXing"}, {"Chouma", "chouma"}, {"Score", "score"}});
  row.values["Title"] =
      "第" + hand.TextOr("shouIndex") + "手" + HighlightSuffix(hand.TextOr("sign"));
  row.values["Time"] = DayAndClockText(hand.TextOr("time"));
  return row;
}

}  // namespace

QUORVEL_COMPONENT(TheGamePaiTopPanel);

void TheGamePaiTopPanel::OnCreate() {
  BindList("List").Connect(this, &TheGamePaiTopPanel::SetReflash);
  OnTap("TitleBar/Back", &BasePlane::Close);
}

void TheGamePaiTopPanel::Open(std::string recordId) {
  id = std::move(recordId);
  HallManager::singleton->planeManager->AddTopPlane(this);
}

bool TheGamePaiTopPanel::AskForPage(int page) {
  return NetMngr::Send("g/QDGamePai", {id, page, showPage});
}

void TheGamePaiTopPanel::SetData(const Reply& reply) {
  Child<Label>("Count")->SetText("共" + reply.TextOr("shoushu") + "手");
  ShowPage(reply, "GamePaiData", HandRow);
  Child("Hint")->SetActive(chatScroller->DataLength() > 0);
}

}  // namespace quorvel
