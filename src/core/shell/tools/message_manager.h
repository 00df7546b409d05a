#pragma once

#include <any>
#include <map>

#include "engine/scene/component.h"

namespace quorvel {

// An event bus inside the client, for the main thread. It has nothing to do with the server.
class MessageManager : public Component {
 public:
  // Shared, so that it can be told apart when it is unregistered.
  using Listener = std::shared_ptr<const std::function<void(const std::any&)>>;

  // The same listener may be listed twice.
  void RegisterMessageListener(const std::string& name, Listener listener);
  // Removes its first entry.
  void UnRegisterMessageListener(const std::string& name, const Listener& listener);
  // Also reaches the listeners that are added meanwhile.
  void SendMsg(const std::string& name, const std::any& parameter = {});

  static inline Ref<MessageManager> mng;

 private:
  void OnCreate() override;

  std::map<std::string, std::vector<Listener>> listenerDic;  // by message name
};

}  // namespace quorvel
