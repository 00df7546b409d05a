#pragma once

#include "clubs/club_role.h"
#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

class CircleImage;
class Label;
class Toggle;

// A club's detail and settings, as far as the viewer's role reaches.
class ClubInfoTopPanel : public BasePlane {
 public:
  // Brings the screen to the top and fills it.
  void GetClubInfoCallBack(const Reply& reply);
  void GetCoinContentCallBack(const Reply& reply) { coinGift.Report(reply); }
  void GetDiamondContentCallBack(const Reply& reply) { diamondGift.Report(reply); }
  void AskToQuit();
  void AskToDissolve();

  // What the edit form, the QR screen and the settings popup start from.
  ClubRole isMine = kClubMember;
  std::string clubIconUrl;
  std::string telegramContact;
  std::string lineContact;
  std::string whatsappContact;
  Ref<CircleImage> clubHead;
  Ref<Label> clubName;
  Ref<Label> clubjianjie;  // the introduction

 private:
  // A switch that is sent only on leaving, and only when it differs from the server's report.
  struct GiftSwitch {
    void Bind(const Ref<Node>& row);
    void Report(const Reply& reply);
    void SendChange(std::string_view route);

    Ref<Toggle> toggle;
    bool reported = false;
  };

  void OnCreate() override;
  void OnAddStart() override;
  void OnRemoveStart() override;

  void BindRows();
  void BindSwitches();
  void SetInfo(const Reply& detail);
  void ShowRole();
  void ShowMemberHeads(const Reply& detail);
  void OpenMembers();
  void ConfirmRefuseOrPrivate(const Ref<Toggle>& toggle, std::string_view question);
  void AskToSend(std::string_view question, const char* route);
  void GoBack();

  Ref<Node> content;
  GiftSwitch coinGift;
  GiftSwitch diamondGift;
  Ref<Toggle> refuseMessage;
  Ref<Toggle> isPrivate;
};

}  // namespace quorvel
