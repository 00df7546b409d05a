#include "hall/message_manager_main.h"

#include "core/net/net_mngr.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/sound/sound_manager.h"
#include "core/shell/static_data.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "hall/create/create_game_popup.h"

namespace quorvel {
namespace {

void TakeBlindLevels(const Reply& reply) {
  std::vector<std::string> smallBlinds = Split(reply.TextOr("par"), '|');
  std::vector<std::string> anteLists = Split(reply.TextOr("before"), ',');
  if (!BlindLevels::Parse(smallBlinds, anteLists)) {
    return LogWarning("[Main] 盲注配置无效，沿用原有配置");
  }
  StaticData::littlemangs = std::move(smallBlinds);
  StaticData::noteBeforeTip = std::move(anteLists);
  if (HallManager::singleton) HallManager::singleton->createGamePopup->ApplyBlindConfig();
}

void OnGetUpdatePar(const Reply& reply) {
  if (!reply.Succeeded()) return;
  const std::string type = reply.TextOr("type");
  const std::string par = reply.TextOr("par");
  if (type == "1") {
    HallManager::singleton->createGamePopup->CostDiamondCountFinished(par);
  } else if (type == "3") {
    MessageManagerMain::onRenamePrice(par);
  } else if (type == "4") {
    TakeBlindLevels(reply);
  } else if (type == "5") {
    MessageManagerMain::onExtensionPrices(par);
  }
}

void OnUpdateGoldDiamond(const Reply& push) {
  StaticData::diamond = push.Int("diamond").value_or(StaticData::diamond);
  StaticData::gold = push.Int("gold").value_or(StaticData::gold);
}

void OnGetShareConfig(const Reply& reply) {
  if (!reply.Succeeded()) return;
  StaticData::shareQrEnabled = reply.TextOr("shareQrEnabled", StaticData::shareQrEnabled);
  StaticData::shareInviteUrl = reply.TextOr("shareInviteUrl", StaticData::shareInviteUrl);
  StaticData::shareQrImageApi = reply.TextOr("shareQrImageApi", StaticData::shareQrImageApi);
}

void OnGetRealTimeMessage(const Reply& push) {
  StaticData::MyMessage = push.TextOr("count");
  StaticData::PaiMessage = push.TextOr("paiCount", StaticData::PaiMessage);
  const int type = push.Int("type").value_or(0);
  if (type >= 1 && type <= 5 && StaticData::isinform) SoundManager::Play("Audio/notice");
}

}  // namespace

void MessageManagerMain::AddListen() {
  if (!NetMngr::G_NetMngr) {
    return LogWarning("[Main] NetMngr 未初始化，跳过协议监听。请从 First 场景 Play。");
  }
  const Route routes[] = {
      {"g/QDGetUpdatePar", OnGetUpdatePar},
      {"g/QDGetShareConfig", OnGetShareConfig},
      {"<UpdateGoldDiamond>", OnUpdateGoldDiamond},
      {"<QDGetRealTimeMessage>", OnGetRealTimeMessage},
  };
  NetMngr::AddListeners(routes);

  ListenToGames();
  for (const Feature<HallManager>& feature : HallManager::features) {
    if (feature.routes) NetMngr::AddListeners(feature.routes());
  }
}

void MessageManagerMain::ForgetAccount() {
  // A login brings none of these three, so the next account would show them.
  StaticData::username = StaticData::sex = StaticData::signature = "";
  StaticData::MyMessage = StaticData::PaiMessage = "0";
  StaticData::isGameOverShowPanel.clear();
  StaticData::clubId.clear();
}

bool MessageManagerMain::Accept(const Reply& reply) {
  if (!reply.Succeeded()) PopupCommon::ShowReply(reply);
  return reply.Succeeded();
}

}  // namespace quorvel
