/*
 * Gives a graphic a hidden companion component that tracks its wanted address, its running
 * download and its placeholder. Comparing the graphic's sprite with the one last recorded tells
 * whether other code has changed it since.
 */
#include "device/pictures/show_picture.h"

#include "device/pictures/game_tools.h"

namespace quorvel {
namespace {

// Sits beside a graphic and remembers which picture it wants.
class PictureSlot : public Component {
 public:
  void Show(const Ref<SpriteGraphic>& target, std::string_view newAddress, UntilArrival until) {
    const bool replacedByOthers = target->GetSprite() != shown;
    // On the first call `shown` is still empty, so the template's sprite is taken as the
    // placeholder.
    if (replacedByOthers) placeholder = target->GetSprite();
    // A failed download is neither arrived nor running, so asking again retries it.
    if (!replacedByOthers && newAddress == address && (arrived || download.IsRunning())) return;

    download.Stop();
    address = newAddress;
    arrived = false;
    if (until == UntilArrival::Placeholder) target->SetSprite(placeholder);
    // Must be recorded before the request, since a built-in picture calls back inside it and the
    // callback compares against `shown`.
    shown = target->GetSprite();
    if (address.empty()) return;
    download = GameTools::GetTextureFromNet(target, address, [this, target](const Sprite& picture) {
      if (target->GetSprite() != shown) return;
      target->SetSprite(shown = picture);
      arrived = true;
    });
  }

 private:
  void OnDestroy() override { download.Stop(); }

  std::string address;
  Job download;
  bool arrived = false;
  Sprite placeholder;
  Sprite shown;  // what this slot last put into the graphic, or found there
};

}  // namespace

void ShowPicture(const Ref<SpriteGraphic>& target, std::string_view address, UntilArrival until) {
  if (target) target->node->GetOrAdd<PictureSlot>()->Show(target, address, until);
}

void ClearPicture(const Ref<SpriteGraphic>& target) {
  ShowPicture(target, "", UntilArrival::Placeholder);
}

}  // namespace quorvel
