/*
 * Keeps a list of listeners for each message name and calls them directly, in the order of their
 * registration, before SendMsg returns.
 */
#include "core/shell/tools/message_manager.h"

#include <algorithm>

namespace quorvel {

QUORVEL_COMPONENT(MessageManager);

void MessageManager::RegisterMessageListener(const std::string& name, Listener listener) {
  if (listener) listenerDic[name].push_back(std::move(listener));
}

void MessageManager::UnRegisterMessageListener(const std::string& name, const Listener& listener) {
  std::vector<Listener>& listeners = listenerDic[name];
  // Compares the shared pointers, not the functions, so the caller must keep the pointer it
  // registered.
  const auto found = std::ranges::find(listeners, listener);
  if (found != listeners.end()) listeners.erase(found);
}

void MessageManager::SendMsg(const std::string& name, const std::any& parameter) {
  const std::vector<Listener>& listeners = listenerDic[name];
  // An index and a fresh size() survive a push_back that reallocates the list, which iterators
  // would not.
  for (size_t i = 0; i < listeners.size(); ++i) {
    // The copy outlives a listener that unregisters itself.
    const Listener listener = listeners[i];
    (*listener)(parameter);
  }
}

void MessageManager::OnCreate() {
  if (!mng) mng = this;
}

}  // namespace quorvel
