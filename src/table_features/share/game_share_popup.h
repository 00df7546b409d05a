#pragma once

#include <string>

#include "core/shell/popups/base_popup.h"
#include "engine/render/sprite.h"

namespace quorvel {

class Image;

// The card that invites others to this table, to be passed on as a screenshot.
class GameSharePopup : public BasePopup {
 public:
  // Uses the share settings at hand, and asks for fresh ones for the next time.
  void ShowView(Callback<> onComplete = {}) override;
  // The link in the QR picture.
  static std::string BuildSharePayloadFromConfig();

 private:
  void OnCreate() override;
  void ShowRoom();
  void ShowQr();
  void OnQrLoaded(const Sprite& picture);

  Ref<Image> qrImage;
  Job download;
};

}  // namespace quorvel
