/*
 * Provides the contact icons as sprites, from a packaged picture or painted pixel by pixel. Each
 * getter hands its path, disc colour and glyph function to LoadOrBuildIcon, which calls
 * BuildBrandIcon only when the picture is absent. BuildBrandIcon paints the disc first and then
 * lets the glyph function draw over it. Glyphs start in white and switch to the disc's colour
 * where they need a gap.
 */
#include "personal/services/contact_icons.h"

#include <cmath>

namespace quorvel {
namespace {

constexpr int kSide = 128;
// About 58.9 pixels around the middle at 63.5, so columns 0 to 4 stay empty and the disc starts at
// column 5.
constexpr float kDiscRadius = 0.46f * kSide;
constexpr Pixel kGlyphColor{255, 255, 255, 255};

Sprite LoadOrBuildIcon(std::string_view path, Pixel disc, ContactGlyph glyph) {
  const Sprite packaged = TryLoadSprite(path);
  return packaged ? packaged : BuildBrandIcon(disc, glyph).ToSprite();
}

}  // namespace

Sprite GetTelegramIcon() {
  // The static is filled on the first call, so a picture that was absent then is not looked for
  // again.
  static const Sprite icon =
      LoadOrBuildIcon("img/contact_telegram", {34, 158, 217, 255}, DrawTelegramGlyph);
  return icon;
}

Sprite GetLineIcon() {
  static const Sprite icon = LoadOrBuildIcon("img/contact_line", {6, 199, 85, 255}, DrawLineGlyph);
  return icon;
}

Sprite GetWhatsAppIcon() {
  static const Sprite icon =
      LoadOrBuildIcon("img/contact_whatsapp", {37, 211, 102, 255}, DrawWhatsAppGlyph);
  return icon;
}

Sprite GetPublicChannelIcon() {
  static const Sprite icon =
      LoadOrBuildIcon("img/contact_channel", {196, 154, 74, 255}, DrawPublicChannelGlyph);
  return icon;
}

IconPainter BuildBrandIcon(Pixel disc, ContactGlyph glyph) {
  // The middle lies between four pixels, where FillCircle cannot put it.
  constexpr float kMiddle = (kSide - 1) / 2.f;
  IconPainter painter(kSide, disc);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Pixels beyond the radius are left as the painter made them.
      if (std::hypot(x - kMiddle, y - kMiddle) <= kDiscRadius) painter.Plot(x, y);
    }
  }
  painter.SetColor(kGlyphColor);
  glyph(painter, disc);
  return painter;
}

void DrawTelegramGlyph(IconPainter& painter, Pixel disc) {
  const int c = painter.Size() / 2;
  painter.FillTriangle(c - 28, c + 18, c - 28, c - 10, c + 34, c - 4);
  // Both triangles share the edge from (36, 82) to (98, 60), as c is 64, and so join without a
  // gap.
  painter.FillTriangle(c - 28, c + 18, c + 34, c - 4, c + 6, c + 22);
  painter.SetColor(disc);
  painter.DrawLine(c - 20, c + 8, c + 20, c + 2, 3);
}

void DrawLineGlyph(IconPainter& painter, Pixel disc) {
  const int c = painter.Size() / 2;
  painter.FillRoundRect(c - 28, c - 22, 56, 40, 10);
  painter.FillTriangle(c - 10, c + 16, c + 4, c + 16, c - 18, c + 30);
  painter.SetColor(disc);
  // Three dots at x 50, 64 and 78, in the disc's colour, look like holes in the bubble.
  for (const int x : {c - 14, c, c + 14}) painter.FillCircle(x, c - 4, 4);
}

void DrawWhatsAppGlyph(IconPainter& painter, Pixel disc) {
  const int c = painter.Size() / 2;
  painter.FillCircle(c, c - 2, 28);
  painter.SetColor(disc);
  // Radius 20 inside radius 28 leaves a ring 8 pixels wide. White has to be set again before the
  // tail and handset.
  painter.FillCircle(c, c - 2, 20);
  painter.SetColor(kGlyphColor);
  painter.FillTriangle(c - 22, c + 14, c - 6, c + 20, c - 28, c + 32);
  painter.FillRoundRect(c - 10, c - 16, 8, 22, 3);
  painter.FillRoundRect(c - 4, c + 2, 16, 8, 3);
}

// Nothing is cut out here, so the disc's colour is not needed.
void DrawPublicChannelGlyph(IconPainter& painter, Pixel /*disc*/) {
  const int c = painter.Size() / 2;
  painter.FillCircle(c - 6, c, 14);
  painter.FillTriangle(c + 4, c - 18, c + 4, c + 18, c + 32, c);
  painter.FillCircle(c + 28, c - 12, 3);
  painter.FillCircle(c + 34, c, 3);
  painter.FillCircle(c + 28, c + 12, 3);
}

}  // namespace quorvel
