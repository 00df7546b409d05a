#pragma once

#include <string_view>

#include "engine/ui/graphic.h"

namespace quorvel {

// Shows the avatar, club icon or other picture at `address` in an Image or a CircleImage.
//
// A built-in id shows at once. Anything else is downloaded; until it arrives, and if it never does,
// the target shows its placeholder: the sprite that its template or other code gave it. An empty
// address brings the placeholder back. A late answer is dropped when the target is gone, has been
// asked for another address or has been given a sprite directly. Asking again for the picture that
// is shown or on its way does nothing.
void ShowPicture(const Ref<SpriteGraphic>& target, std::string_view address);

}  // namespace quorvel
