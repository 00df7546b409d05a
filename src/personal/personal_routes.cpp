#include "core/net/net_mngr.h"
#include "core/shell/planes/plane_manager.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/static_data.h"
#include "hall/message_manager_main.h"
#include "personal/centre/personal_center_bottom_panel.h"
#include "personal/personal_screens.h"
#include "personal/profile/name_top_panel.h"
#include "personal/profile/personal_info_top_panel.h"
#include "personal/profile/select_photo_popup.h"
#include "personal/profile/select_sex_popup.h"
#include "personal/profile/signature_top_panel.h"
#include "personal/services/services_top_panel.h"
#include "personal/settings/agreement_top_panel.h"
#include "personal/settings/set_login_password_popup.h"

namespace quorvel {
namespace {

HallManager& Hall() { return *HallManager::GetSingleton(); }

void ShowThenClose(std::string_view message, const Ref<BasePlane>& screen) {
  PopupCommon::Show(message, screen, [screen] { screen->Close(); });
}

// A record that arrives at the table has no tab to show it.
void OnGetPlayerInfo(const Reply& reply) {
  if (!MessageManagerMain::Accept(reply)) return;
  if (!HallManager::singleton) return PersonalCenterBottomPanel::RememberRecord(reply);
  Hall().personalCenterBottomPanel->SetData(reply);
}

void OnModifierName(const Reply& reply) {
  if (!MessageManagerMain::Accept(reply)) return;
  const std::string name = reply.TextOr("name");
  if (!name.empty()) StaticData::username = name;
  if (!HallManager::singleton) return PopupCommon::ShowReply(reply);
  if (!name.empty()) {
    Hall().personalInfoTopPanel->SetName(name);
    Hall().personalCenterBottomPanel->SetName(name);
  }
  ShowThenClose(reply.Message(), Hall().nameTopPanel);
}

void OnModifierSex(const Reply& reply) {
  PopupCommon::ShowReply(reply);
  if (!reply.Succeeded()) return;
  Hall().selectSexPopup->Close();
  Hall().personalInfoTopPanel->SetSex(reply.TextOr("sex"));
}

void OnModifierSignature(const Reply& reply) {
  PopupCommon::ShowReply(reply);
  if (!reply.Succeeded()) return;
  Hall().signatureTopPanel->ModifierSignatureFinished();
  Hall().personalInfoTopPanel->SetSignature(reply.TextOr("str"));
}

void OnUpdateHead(const Reply& reply) {
  if (!reply.Has("success")) return;
  if (!reply.Succeeded()) return PopupCommon::ShowReply(reply, "修改头像失败", NoMessage::Blank);
  const std::string url = reply.TextOr("url");
  if (!url.empty()) StaticData::url = url;
  const std::string message = reply.MessageOr("修改成功", NoMessage::Blank);
  if (!HallManager::singleton) return PopupCommon::Show(message);
  if (!url.empty()) {
    Hall().personalInfoTopPanel->LoadHead(url);
    Hall().personalCenterBottomPanel->LoadHead(url);
  }
  ShowThenClose(message, Hall().selectPhotoPopup);
}

// Binding a phone is switched off: no screen asks for this reply.
void OnBlindPhone(const Reply& reply) {
  if (!MessageManagerMain::Accept(reply)) return;
  PopupCommon::Show(reply.Message(), HallManager::singleton,
                    [top = Hall().planeManager->TopPlane()] {
                      if (top) top->Close();
                      NetMngr::Send("g/QDGetPlayerInfo");
                    });
}

void OnSetPassword(const Reply& reply) { SetLoginPasswordPopup::OnServerResult(reply); }

void OnGetServices(const Reply& reply) {
  if (MessageManagerMain::Accept(reply)) Hall().servicesTopPanel->SetServicesFinished(reply);
}

void OnSendAgreement(const Reply& reply) {
  if (MessageManagerMain::Accept(reply)) ShowThenClose(reply.Message(), Hall().agreementTopPanel);
}

}  // namespace

std::vector<Route> PersonalRoutes() {
  return {
      {"g/QDGetPlayerInfo", OnGetPlayerInfo}, {"g/QDModifierName", OnModifierName},
      {"g/QDModifierSex", OnModifierSex},     {"g/QDModifierSignature", OnModifierSignature},
      {"g/QDUpdateHead", OnUpdateHead},       {"g/QDBlindPhone", OnBlindPhone},
      {"g/QDSetPassword", OnSetPassword},     {"g/QDGetServices", OnGetServices},
      {"g/QDSendAgreement", OnSendAgreement},
  };
}

}  // namespace quorvel
