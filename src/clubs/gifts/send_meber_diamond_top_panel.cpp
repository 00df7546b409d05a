/*
 * Runs the panel with a tab for sending diamonds and a tab for the gift records. Opening the panel
 * or selecting a tab sends a request for the current club, and the gift routes bring the reply
 * back to fill the quota labels or the rows. A gift goes out only after a confirmation, and a
 * successful one makes the panel ask for the quota again.
 */
#include "clubs/gifts/send_meber_diamond_top_panel.h"

#include "clubs/club_manager.h"
#include "clubs/club_row.h"
#include "core/net/net_mngr.h"
#include "core/shell/popups/popup_common.h"
#include "engine/base/strings.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"

namespace quorvel {
namespace {

constexpr int kSendTab = 0;

// One gift of the records page. Zengsong is to give.
class zengsongItem : public ClubRow {
  void SetData(const Reply& gift) override {
    // With name "A", name2 "B" and count "5" the title reads "A 赠送给 B 5个钻石".
    Write("title", gift.TextOr("name") + " 赠送给 " + gift.TextOr("name2") + " " +
                       gift.TextOr("count") + "个钻石");
    Write("time", gift.TextOr("time"));
  }
};

void AskForQuota() { ClubManager::SendForClub("c/getPlayerDiamondInfo"); }

void getrecord() { ClubManager::SendForClub("c/getPlayerDiamondrecord"); }

}  // namespace

QUORVEL_COMPONENT(SendMeberDiamondTopPanel);
QUORVEL_COMPONENT(zengsongItem);

void SendMeberDiamondTopPanel::OnCreate() {
  nickname = Child<InputField>("Send/Nickname");
  count = Child<InputField>("Send/Count");
  records.Bind(Child("Records"), "clubs/gifts/zengsong_item");
  Child<ToggleGroup>("Tabs")->onSelected.Connect(this, &SendMeberDiamondTopPanel::ShowTab);
  OnTap("Send/SendBtn", &SendMeberDiamondTopPanel::SendTo);
  OnTap("TitleBar/Back", &SendMeberDiamondTopPanel::Close);
}

// An empty reply has neither quota field, so both labels fall back to "--" until the answer to the
// request in OnAddComplete arrives.
void SendMeberDiamondTopPanel::OnAddStart() {
  // What is there may be another club's.
  GetMeberDiamondTopCallBack({});
  records.Clear();
}

void SendMeberDiamondTopPanel::OnAddComplete() { AskForQuota(); }

// Going back to the send tab on removal lets the next opening start there.
void SendMeberDiamondTopPanel::OnRemoveComplete() { Child<ToggleGroup>("Tabs")->Select(kSendTab); }

void SendMeberDiamondTopPanel::ShowTab(int tab) {
  Child("Send")->SetActive(tab == kSendTab);
  Child("Records")->SetActive(tab != kSendTab);
  if (tab == kSendTab) return AskForQuota();
  getrecord();
}

void SendMeberDiamondTopPanel::GetMeberDiamondTopCallBack(const Reply& quota) {
  Child<Label>("Send/Quota/CanSend")->SetText(quota.TextOr("canSendDiamond", "--"));
  Child<Label>("Send/Quota/Sent")->SetText(quota.TextOr("aleardySendDiamond", "--"));
}

void SendMeberDiamondTopPanel::SendTo() {
  if (nickname->Text().empty() || count->Text().empty()) {
    return PopupCommon::Show("请填写成员昵称与赠送数量");
  }
  // The trimmed texts are captured by value, so what is sent is exactly what the question showed,
  // whatever the fields hold by then.
  const std::string member = Trim(nickname->Text());
  const std::string diamonds = Trim(count->Text());
  const auto give = [this, member, diamonds] {
    NetMngr::Send("c/sendToPlayerDiamond", {ClubManager::CurrentClubId(), member, diamonds});
    // The fields are emptied on sending, before the reply tells whether the gift went through.
    nickname->SetText("");
    count->SetText("");
  };
  ClubManager::Confirm("确定向「" + member + "」赠送 " + diamonds + " 钻石？赠送后不可撤回。", this,
                       give);
}

void SendMeberDiamondTopPanel::SendToCallBack(const Reply& reply) {
  // Only a successful gift changes the quota, so a refused one needs no new request.
  if (reply.Succeeded()) AskForQuota();
  PopupCommon::ShowReply(reply);
}

}  // namespace quorvel
