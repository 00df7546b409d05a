#include "personal/profile/signature_top_panel.h"

#include "core/net/net_mngr.h"
#include "engine/base/strings.h"
#include "engine/ui/widgets.h"

namespace quorvel {

QUORVEL_COMPONENT(SignatureTopPanel);

void SignatureTopPanel::OnCreate() {
  signatureInputField = Child<InputField>("InputField");
  signatureInputField->onChanged.Connect(
      this, [textCount = Child<Label>("Count")](const std::string& text) {
        textCount->SetText(std::to_string(TextLength(text)) + "/56");
      });
  OnTap("TitleBar/Back", &BasePlane::Close);
  OnTap("TitleBar/SaveBtn",
        [this] { NetMngr::Send("g/QDModifierSignature", {signatureInputField->Text()}); });
}

void SignatureTopPanel::ModifierSignatureFinished() {
  signatureInputField->SetText("");
  Close();
}

}  // namespace quorvel
