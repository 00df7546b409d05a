// The recharge popup's receiving QR picture, with its preview.
#include "core/shell/http/net_fetch.h"
#include "core/shell/popups/popup_common.h"
#include "device/pictures/game_tools.h"
#include "engine/template/template.h"
#include "engine/template/theme.h"
#include "engine/ui/widgets.h"
#include "personal/recharge/pay_popup_ui_kit.h"
#include "personal/recharge/recharge_pay_popup.h"

namespace quorvel {
namespace {

using Kit = PayPopupUiKit;
using Measure = PayPopupLayout;

}  // namespace

// The button and the picture share one node: qrImage is the Image of the button itself, so a tap
// on the code is a tap on the button. The hint is centred on the same height and shows when there
// is no code.
void RechargePayPopup::BuildQr() {
  const Ref<Button> qr = Build(manualPane, "Qr")
                             .Centered(Measure::kQrPlace, Measure::kQrSize)
                             .AsButton(ThemeColor("emptyQr"));
  qr->onClick.Connect(this, &RechargePayPopup::OnQrClicked);
  qrImage = qr->node->Get<Image>();
  qrImage->SetKeepsAspect(true);
  qrHint = Kit::AddCenteredText(manualPane, "QrHint", Measure::kQrPlace.y, Measure::kQrHintSize,
                                Measure::kSmallFontSize, Kit::ColorMuted);
  qrHint->SetText("暂无收款码");
  // Rides on the hint, so that it shows and hides with it.
  Build(qrHint->node, "Icon")
      .Centered(Measure::kEmptyIconPlace, Measure::kEmptyIconSize)
      .AsPicture(LoadSprite("icons/empty"), ThemeColor("track"));

  qrPreviewOverlay = Instantiate("personal/recharge/qr_preview", node);
  qrPreviewImage = qrPreviewOverlay->Child<Image>("Card/Frame/QrPreviewImage");
  // These paths begin at the popup's node and not at the overlay, so they work only after the
  // overlay has been added under it.
  OnTap("QrPreviewOverlay/Buttons/QrPreviewSave", &RechargePayPopup::OnSaveQr);
  OnTap("QrPreviewOverlay/Buttons/QrPreviewClose", &RechargePayPopup::HideQrPreview);
  OnTap("QrPreviewOverlay/TitleBar/QrPreviewBack", &RechargePayPopup::HideQrPreview);
}

void RechargePayPopup::LoadQr(const std::string& url) {
  // Also when there is nothing to load: another channel's code must not turn up late.
  qrLoad.Stop();
  // Taking the old picture away also disarms OnQrClicked until the new one arrives.
  qrImage->SetSprite({});
  qrImage->SetColor(ThemeColor("emptyQr"));
  // Picture and hint are opposites: one of the two shows, depending on whether there is an
  // address.
  qrImage->SetActive(!url.empty());
  qrHint->SetActive(url.empty());
  if (url.empty()) return;
  qrLoad = NetFetch::GetTexture(this, Kit::ResolveUrl(url), [this](const Sprite& picture) {
    qrImage->SetSprite(picture);
    // White replaces the placeholder tint that was set before the load.
    qrImage->SetColor(kWhite);
  });
}

void RechargePayPopup::OnQrClicked() {
  if (!qrImage->GetSprite()) return;
  // The preview gets its picture at the moment of the tap. OnSaveQr saves from the preview, so it
  // stores what the user is looking at.
  qrPreviewImage->SetSprite(qrImage->GetSprite());
  qrPreviewOverlay->SetActive(true);
}

void RechargePayPopup::OnSaveQr() {
  const Sprite& picture = qrPreviewImage->GetSprite();
  if (!picture) return PopupCommon::Show("二维码尚未加载完成");
  GameTools::SaveTextureToGallery(picture, "PaymentQRCode");
}

}  // namespace quorvel
