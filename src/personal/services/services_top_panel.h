#pragma once

#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

class Label;
struct ContactChannel;

// The customer service's contacts. A tap on one opens it in its messenger.
class ServicesTopPanel : public BasePlane {
 public:
  void SetServicesFinished(const Reply& reply);

 private:
  void OnCreate() override;
  void OnAddComplete() override;
  Ref<Label> AddRow(const ContactChannel& channel);
  static void OpenContact(std::string_view channel, std::string_view value);

  Ref<Label> telegramText;
  Ref<Label> lineText;
  Ref<Label> whatsappText;
  Ref<Label> channelText;
};

}  // namespace quorvel
