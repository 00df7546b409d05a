#pragma once

#include "core/net/reply.h"
#include "engine/scene/component.h"

namespace quorvel {

// The dispatcher of the account routes, one for the whole run.
class MessageManagerLogin : public Component {
 public:
  static Ref<MessageManagerLogin> GetSingleton() { return _instance; }
  static void AddListen();

  // A version check answered outside the Login scene: the settings page asked for it.
  static inline Signal<const Reply&> onVersionCheckedElsewhere;
  static inline Ref<MessageManagerLogin> _instance;

 private:
  void OnCreate() override { _instance = this; }
  void OnStart() override { AddListen(); }
};

}  // namespace quorvel
