#pragma once

#include "records/common/paged_plane.h"

namespace quorvel {

class ToggleGroup;

// The user's statistics on four tabs: own figures, opponents, all-ins and hand groups.
class MyDataTopPanel : public PagedPlane {
 public:
  void SetMyselfInfo(const Reply& reply);
  void SetGetOpponentInfo(const Reply& reply);
  void SetAllinInfo(const Reply& reply);
  void SetPaiData(const Reply& reply);

 private:
  void OnCreate() override;
  void OnAddComplete() override { AskForMyData(); }
  void OnRemoveComplete() override;
  bool AskForPage(int page) override;
  void Reflash() { pager.AskNext(); }
  void AskForMyData();
  void TopShow(int tab);
  void MiddleShow1(int period);
  void MiddleShow2(int period);

  // The periods of the first two tabs, in days.
  std::string myDataType = "1";
  std::string oppontentType = "1";
  Ref<ToggleGroup> topGroup;
  Ref<ToggleGroup> middleGroup1;
  Ref<ToggleGroup> middleGroup2;
};

}  // namespace quorvel
