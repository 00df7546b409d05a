#include "clubs/detail/club_info_top_panel.h"

#include "clubs/club_manager.h"
#include "clubs/contacts/club_sea_contact_ui.h"
#include "clubs/detail/diss_club_popup.h"
#include "clubs/detail/head_item.h"
#include "clubs/editors/club_update_top_panel.h"
#include "clubs/editors/welcome_member_top_panel.h"
#include "clubs/gifts/send_meber_diamond_top_panel.h"
#include "clubs/lists/club_list_panel.h"
#include "clubs/members/club_member2_top_panel.h"
#include "clubs/members/club_member_top_panel.h"
#include "clubs/members/set_club_manager_top_panel.h"
#include "clubs/share/erweima_top_panel.h"
#include "clubs/tags/club_tag_display.h"
#include "core/net/net_mngr.h"
#include "device/pictures/show_picture.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "uikit/widgets/circle_image.h"

namespace quorvel {
namespace {

ClubManager& Root() { return *ClubManager::clubManager; }

}  // namespace

QUORVEL_COMPONENT(ClubInfoTopPanel);

void ClubInfoTopPanel::OnCreate() {
  content = Child("Scroll View/Viewport/Content");
  clubHead = content->Child<CircleImage>("ClubBG/Head/ClubHead");
  clubName = content->Child<Label>("ClubBG/Head/ClubName");
  clubjianjie = content->Child<Label>("ClubBG/Intro/Text");
  OnTap("TitleBar/Back", &ClubInfoTopPanel::GoBack);
  OnTap("TitleBar/Settings", [] { Root().dissClubPopup->ShowView(); });
  BindRows();
  BindSwitches();
}

void ClubInfoTopPanel::BindRows() {
  const auto onRow = [this](std::string_view path, std::function<void()> action) {
    content->Child<Button>(path)->onClick.Connect(this, std::move(action));
  };
  onRow("People/Members", [this] { OpenMembers(); });
  onRow("People/QrCode", [] { ClubManager::Open(Root().erweimaPanel); });
  onRow("Management/Managers", [] { ClubManager::Open(Root().setClubManagerTopPanel); });
  onRow("Management/ClubUpdate", [] { ClubManager::Open(Root().clubUpdateTopPanel); });
  onRow("Management/ClubWallet", [] { ClubManager::SendForClub("c/getClubRevenue"); });
  onRow("Management/ClubWelcome", [] { ClubManager::Open(Root().welcomeMemberTopPanel); });
  onRow("Management/MemberGifts", [] { ClubManager::Open(Root().sendMeberDiamondTopPanel); });
  onRow("Switches/ClearGongGao",
        [this] { AskToSend("确定清除俱乐部公告？清除后成员将看不到当前公告。", "c/delGongGao"); });
  onRow("QuitBtn", [this] { AskToQuit(); });
  onRow("DissBtn", [this] { AskToDissolve(); });
}

void ClubInfoTopPanel::BindSwitches() {
  coinGift.Bind(content->Child("Switches/CoinGift"));
  diamondGift.Bind(content->Child("Switches/DiamondGift"));
  refuseMessage = content->Child<Toggle>("Switches/RefuseMessage/Switch");
  isPrivate = content->Child<Toggle>("Switches/Private/Switch");
  refuseMessage->onChanged.Connect(this, [this](bool on) {
    ConfirmRefuseOrPrivate(refuseMessage,
                           on ? "开启免打扰后，将不再接收本俱乐部的消息提醒。是否继续？"
                              : "关闭免打扰后，将重新接收本俱乐部消息提醒。是否继续？");
  });
  isPrivate->onChanged.Connect(this, [this](bool on) {
    ConfirmRefuseOrPrivate(isPrivate,
                           on ? "设为私密后，他人无法在俱乐部列表中搜索到本俱乐部。是否继续？"
                              : "取消私密后，本俱乐部可被他人搜索到。是否继续？");
  });
}

void ClubInfoTopPanel::OnAddStart() {
  Child<ScrollView>("Scroll View")->ScrollTo(0);
  ClubManager::SendForClub("c/getCoinContent");
  ClubManager::SendForClub("c/getDiamondContent");
}

void ClubInfoTopPanel::OnRemoveStart() { Root().clubListPanel->GetClubList(); }

void ClubInfoTopPanel::GetClubInfoCallBack(const Reply& reply) {
  // A refusal carries no detail, and would show the club that was looked at before.
  if (reply.Failed()) return ClubManager::Show(reply.Message());
  ClubManager::Open(this);
  SetInfo(reply);
}

void ClubInfoTopPanel::SetInfo(const Reply& detail) {
  const Ref<Node> header = content->Child("ClubBG");
  clubIconUrl = detail.TextOr("url");
  ShowPicture(clubHead, clubIconUrl);
  clubName->SetText(detail.TextOr("clubName"));
  header->Child<Label>("Head/ClubId")->SetText("ID:" + detail.TextOr("clubId"));
  header->Child<Label>("Head/MemberCount/value")->SetText(detail.TextOr("memberCount"));
  clubjianjie->SetText(detail.TextOr("clubJianJie"));

  telegramContact = ClubSeaContactUi::ReadHashtable(detail, "clubTelegram", "clubkefu");
  lineContact = ClubSeaContactUi::ReadHashtable(detail, "clubLine");
  whatsappContact = ClubSeaContactUi::ReadHashtable(detail, "clubWhatsapp");
  ClubSeaContactUi::BindDisplay(ClubSeaContactUi::FindContactPanel(header), telegramContact,
                                lineContact, whatsappContact);
  const Ref<Node> tags = header->Child("ClubTip/Scroll View/Viewport/Content");
  ClubTagDisplay::Apply(detail.TextOr("tag"), tags->Child("tip"), tags->Child("tip2"),
                        tags->Child("tip3"));

  refuseMessage->SetOnSilently(detail.Is("isRefuseMessage", "1"));
  isPrivate->SetOnSilently(detail.Is("isSelf", "1"));
  isMine = ParseClubRole(detail.TextOr("isMine"));
  ShowRole();
  ShowMemberHeads(detail);
}

void ClubInfoTopPanel::ShowRole() {
  content->Child("Management")->SetActive(isMine != kClubMember);
  content->Child("Switches")->SetActive(isMine != kClubMember);
  content->Child("Management/ClubWallet")->SetActive(isMine == kClubOwner);
  content->Child("DissBtn")->SetActive(isMine == kClubOwner);
  content->Child("QuitBtn")->SetActive(isMine != kClubOwner);
}

void ClubInfoTopPanel::ShowMemberHeads(const Reply& detail) {
  const Ref<Node> strip = content->Child("People/Members");
  strip->Child<Label>("Count")->SetText(Split(detail.TextOr("memberCount"), '/').front() + "人");
  if (!detail["clubMemberList"].IsList()) LogDebug("俱乐部没人");
  const std::vector<Reply> members = detail.ListOrEmpty("clubMemberList");
  const std::vector<Ref<HeadItem>> slots = strip->GetAllInChildren<HeadItem>();
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i]->SetActive(i < members.size());
    if (i < members.size()) slots[i]->SetHead(members[i].TextOr("headUrl"));
  }
}

void ClubInfoTopPanel::OpenMembers() {
  if (isMine != kClubMember) return ClubManager::Open(Root().clubMemberTopPanel);
  Root().clubMember2TopPanel->Open(ClubMember2TopPanel::kMemberList);
}

void ClubInfoTopPanel::ConfirmRefuseOrPrivate(const Ref<Toggle>& toggle,
                                              std::string_view question) {
  const auto send = [this] {
    NetMngr::Send("c/setRefuseAndSelf", {ClubManager::CurrentClubId(),
                                         refuseMessage->IsOn() ? 1 : 0, isPrivate->IsOn() ? 1 : 0});
  };
  const auto undo = [toggle, previous = !toggle->IsOn()] { toggle->SetOnSilently(previous); };
  ClubManager::Confirm(question, this, send, undo);
}

void ClubInfoTopPanel::AskToQuit() {
  AskToSend("确定退出该俱乐部？退出后需重新申请才能加入。", "c/quitClub");
}

void ClubInfoTopPanel::AskToDissolve() {
  AskToSend("确定解散俱乐部？解散后牌桌与成员数据将无法恢复。", "c/dissClub");
}

void ClubInfoTopPanel::AskToSend(std::string_view question, const char* route) {
  ClubManager::Confirm(question, this, [route] { ClubManager::SendForClub(route); });
}

void ClubInfoTopPanel::GoBack() {
  if (isMine != kClubMember) {
    coinGift.SendChange("c/setSendCoin");
    diamondGift.SendChange("c/setSendDiamond");
  }
  Close();
}

void ClubInfoTopPanel::GiftSwitch::Bind(const Ref<Node>& row) {
  toggle = row->Child<Toggle>("Row/Switch");
  const Ref<Node> explanation = row->Child("Explanation");
  for (const char* button : {"Row/Help", "Explanation"}) {
    row->Child<Button>(button)->onClick.Connect(
        row, [explanation] { explanation->SetActive(!explanation->IsActiveSelf()); });
  }
}

void ClubInfoTopPanel::GiftSwitch::Report(const Reply& reply) {
  reported = reply.Is("isSend", "1");
  toggle->SetOn(reported);
}

void ClubInfoTopPanel::GiftSwitch::SendChange(std::string_view route) {
  if (toggle->IsOn() == reported) return;
  reported = toggle->IsOn();
  NetMngr::Send(route, {ClubManager::CurrentClubId(), reported ? "1" : "0"});
}

}  // namespace quorvel
