#include "records/hands/my_pai_pu_top_panel.h"

#include "core/net/net_mngr.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "hall/hall_manager.h"
#include "records/hands/odds_popup.h"

namespace quorvel {
namespace {

ListRow HandRow(const Reply& hand) {
  return CopyRow(ListRowType::HandRecordRow, hand,
                 {{"ID", "id"},
                  {"Title", "info"},
                  {"Chouma", "chouma"},
                  {"Win", "score"},
                  {"Score", "myscore"},
                  {"Pai", "pai"}});
}

}  // namespace

QUORVEL_COMPONENT(MyPaiPuTopPanel);

void MyPaiPuTopPanel::OnCreate() {
  BindList("List").Connect(this, &MyPaiPuTopPanel::SetFriendReflash);
  OnTap("TitleBar/Back", &BasePlane::Close);
  OnTap("Bottom/Filter", [] { HallManager::singleton->oddsPopup->ShowView(); });
  Child<Toggle>("Bottom/Switch")->onChanged.Connect(this, [this](bool on) {
    Reload(on ? odds : kNoFilter);
  });
}

void MyPaiPuTopPanel::SetOdds(int blinds) {
  odds = blinds;
  Child<Label>("Bottom/Filter/bottomTip")->SetText(OddsText(odds));
  Reload(odds);
}

void MyPaiPuTopPanel::Reload(int filter) {
  listedOdds = filter;
  pager.Restart();
}

bool MyPaiPuTopPanel::AskForPage(int page) {
  return NetMngr::Send("g/QDGetMyPaiData", {page, showPage, listedOdds});
}

void MyPaiPuTopPanel::SetFriendData(const Reply& reply) { ShowPage(reply, "PaiData", HandRow); }

}  // namespace quorvel
