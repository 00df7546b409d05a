#pragma once

#include <string_view>

#include "engine/ui/graphic.h"

namespace quorvel {

// What a graphic shows until its new picture arrives, and if it never does: what it showed, or
// its placeholder (the sprite that its template or other code gave it). A view that is reused for
// someone else, like a slot of a strip, wants the placeholder, so as not to show another's face.
enum class UntilArrival { KeepShown, Placeholder };

// Shows the avatar, club icon or other picture at `address` in an Image or a CircleImage.
//
// A built-in id shows at once. Anything else is downloaded; a failed download, or an empty
// address, changes nothing beyond what `until` asks. A late answer is dropped when the target is
// gone, has been asked for another address or has been given a sprite directly. Asking again for
// the picture that is shown or on its way does nothing.
void ShowPicture(const Ref<SpriteGraphic>& target, std::string_view address,
                 UntilArrival until = UntilArrival::KeepShown);
// Brings the placeholder back, and drops any picture on its way.
void ClearPicture(const Ref<SpriteGraphic>& target);

}  // namespace quorvel
