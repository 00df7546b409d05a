#pragma once

#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

// Sells the current club's levels 2 to 5, one tier to a row.
class ClubUpdateTopPanel : public BasePlane {
 public:
  void GetUpdateCostCallBack(const Reply& reply);
  void UpdateClubCallBack(std::string_view success);

 private:
  void OnCreate() override;
  void OnAddStart() override;
  void OnRemoveStart() override;
  void ShowTier(int tier, const Reply& offer);
  void SetLevel(int value);
  void AskToUpgrade(int tier);

  Ref<Node> infoContent;  // the tiers' rows
  int level = 1;
  int orderedLevel = 1;  // the reply does not say which level was bought
};

}  // namespace quorvel
