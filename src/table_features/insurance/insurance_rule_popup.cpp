#include "table_features/insurance/insurance_rule_popup.h"

#include "core/net/net_mngr.h"
#include "engine/ui/widgets.h"
#include "table/game_ui_manager.h"

namespace quorvel {

QUORVEL_COMPONENT(InsuranceRulePopup);

void InsuranceRulePopup::OnCreate() {
  content = Child("rule/ClubContent/Scroll View/Viewport/Content");
  oddContent = content->Child("odds/oddsContent");
  OnTap("CloseBtn", &InsuranceRulePopup::Close);
  Child<Toggle>("tip")->onChanged.Connect(this, &InsuranceRulePopup::ShowOdds);
}

void InsuranceRulePopup::ShowOdds(bool shown) {
  content->Child("text")->SetActive(!shown);
  content->Child("odds")->SetActive(shown);
  content->GetInParents<ScrollView>()->ScrollTo(0);
  if (shown) NetMngr::Send("g/getInsurancePeiLv", {GameUIManager::GetSingleton()->gameType});
}

void InsuranceRulePopup::GetInsurancePeiLvCallBack(const Reply& reply) {
  int index = 0;
  for (const Reply& entry : reply.ListOrEmpty("oddsList")) {
    const Ref<Node> row = oddContent->ChildAt(++index);
    if (!row) break;
    row->Child<Label>("outs")->SetText(entry.TextOr("outs"));
    row->Child<Label>("odds")->SetText(entry.TextOr("odds"));
  }
}

}  // namespace quorvel
