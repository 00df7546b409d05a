/*
 * Registers the club reply handlers and shows reply messages. The club root is looked for when a
 * reply arrives, not at registration, so handlers may be registered before the root exists.
 */
#include "clubs/message_manager_club.h"

#include "core/net/net_mngr.h"
#include "engine/base/log.h"

namespace quorvel {

void MessageManagerClub::AddListen() {
  if (!NetMngr::G_NetMngr) {
    return LogWarning("[Club] NetMngr 未初始化，跳过协议监听。请从 First 场景 Play。");
  }
  ListenToLists();
  ListenToClubScreen();
  ListenToDetail();
  ListenToMembers();
  ListenToGifts();
  ListenToForms();
}

void MessageManagerClub::ShowMessage(const Reply& reply) {
  ClubManager::Show(reply.Text("message"));
}

void MessageManagerClub::Wait(std::string text) {
  // The closure owns the text, since it runs a second after this call has returned.
  ClubManager::clubManager->After(1, [text = std::move(text)] { ClubManager::Show(text); });
}

void MessageManagerClub::Listen(std::span<const Route> routes) {
  for (const Route& route : routes) {
    NetMngr::AddListener(route.name, [handler = route.handler](const Reply& reply) {
      if (ClubManager::clubManager) handler(reply);
    });
  }
}

}  // namespace quorvel
