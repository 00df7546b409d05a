/*
 * Collects the user's opinion, counts its characters while they type, and sends it unless it is
 * blank.
 */
#include "personal/settings/agreement_top_panel.h"

#include "core/net/net_mngr.h"
#include "core/shell/popups/popup_common.h"
#include "engine/base/strings.h"
#include "engine/ui/widgets.h"

namespace quorvel {

QUORVEL_COMPONENT(AgreementTopPanel);

void AgreementTopPanel::OnCreate() {
  inputfield = Child<InputField>("InputField");
  inputfield->onChanged.Connect(this, [count = Child<Label>("Count")](const std::string& text) {
    count->SetText(std::to_string(TextLength(text)) + "/50");
  });
  OnTap("TitleBar/Back", [this] {
    // Leaving through the back button discards the draft, so the form is empty next time.
    Close();
    inputfield->SetText("");
  });
  OnTap("Send", &AgreementTopPanel::OnSubmit);
}

void AgreementTopPanel::OnSubmit() {
  if (IsBlank(inputfield->Text())) return PopupCommon::Show("请输入意见");
  NetMngr::Send("g/QDSendAgreement", {inputfield->Text()});
}

}  // namespace quorvel
