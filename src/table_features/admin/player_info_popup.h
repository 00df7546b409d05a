#pragma once

#include <string>

#include "core/net/reply.h"
#include "core/shell/popups/base_popup.h"

namespace quorvel {

// One player's playing statistics, opened by a tap on the seat.
class PlayerInfoPopup : public BasePopup {
 public:
  using BasePopup::ShowView;
  // It opens blank, and the reply fills it.
  void ShowView(std::string_view userId);
  // A late reply about the player shown before is dropped.
  void SetData(const Reply& player);
  // The popup stays open while its player is managed, so the fresh list brings the flags.
  void TakeFlags(const Reply& user);

 private:
  void OnCreate() override;
  void ReadFlags(const Reply& user);
  void Manage();

  std::string requested;  // the player whose figures are awaited
  std::string id;
  bool noSit = false;
  bool noEnter = false;
};

}  // namespace quorvel
