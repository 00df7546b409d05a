#pragma once

#include "clubs/forms/club_form.h"

namespace quorvel {

// The form for a new club, with what it costs.
class ClubCreateTopPanel : public ClubForm {
 public:
  ClubCreateTopPanel();

  void GetDiamondCost(const Reply& reply);
  void SetClubTagCallBack(const Reply& reply);

 private:
  void OnCreate() override;
  void OnAddStart() override;
  void OnAddComplete() override;
  void OnClosed() override;
  void SendProfile() override;
  void ShowBalance();

  Ref<Label> coinTip;  // the cost
  Ref<Label> curCoin;  // the balance
};

}  // namespace quorvel
