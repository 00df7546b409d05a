#pragma once

#include "core/net/reply.h"
#include "core/shell/popups/base_popup.h"

namespace quorvel {

// The rules of insurance and, on its second tab, the odds for each number of outs.
class InsuranceRulePopup : public BasePopup {
 public:
  void GetInsurancePeiLvCallBack(const Reply& reply);

 private:
  void OnCreate() override;
  void ShowOdds(bool shown);

  Ref<Node> content;
  Ref<Node> oddContent;  // a header, then the rows
};

}  // namespace quorvel
