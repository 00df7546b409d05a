#pragma once

#include "engine/render/sprite.h"
#include "personal/icons/icon_painter.h"

namespace quorvel {

// Paints a white glyph over a disc of the colour `disc`, which also serves to cut holes into it.
using ContactGlyph = void (*)(IconPainter& painter, Pixel disc);

// The packaged picture or else a painted one, found once for the whole run.
Sprite GetTelegramIcon();
Sprite GetLineIcon();
Sprite GetWhatsAppIcon();
Sprite GetPublicChannelIcon();

IconPainter BuildBrandIcon(Pixel disc, ContactGlyph glyph);
void DrawTelegramGlyph(IconPainter& painter, Pixel disc);
void DrawLineGlyph(IconPainter& painter, Pixel disc);
void DrawWhatsAppGlyph(IconPainter& painter, Pixel disc);
void DrawPublicChannelGlyph(IconPainter& painter, Pixel disc);

}  // namespace quorvel
