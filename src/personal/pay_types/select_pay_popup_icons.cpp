// The chooser's icons: art where there is some, and otherwise a painted glyph.
#include <algorithm>

#include "engine/base/strings.h"
#include "personal/icons/icon_painter.h"
#include "personal/pay_types/select_pay_popup.h"

namespace quorvel {
namespace {

constexpr int kIconSize = 160;
constexpr int c = kIconSize / 2;

// A coin.
void DrawCryptoGlyph(IconPainter& icon) {
  icon.StrokeCircle(c, c, 54, 8);
  icon.DrawLine(c - 4, c - 42, c - 4, c + 42, 5);
  icon.DrawLine(c + 6, c - 42, c + 6, c + 42, 5);
  icon.StrokeArc(c + 4, c - 16, 20, 250, 200, 7);
  icon.StrokeArc(c + 4, c + 16, 22, 250, 200, 7);
  icon.DrawLine(c + 4, c - 36, c + 4, c + 36, 6);
}

// A banknote.
void DrawFiatGlyph(IconPainter& icon) {
  icon.StrokeRoundRect(c - 52, c - 30, 104, 60, 8, 6);
  for (const int y : {c - 18, c + 18}) {
    for (const int x : {c - 40, c + 40}) icon.FillCircle(x, y, 4);
  }
  icon.StrokeArc(c, c, 16, 40, 280, 6);
  icon.DrawLine(c, c - 26, c, c + 26, 5);
}

// A phone.
void DrawOnlineGlyph(IconPainter& icon) {
  icon.StrokeRoundRect(c - 26, c - 48, 52, 90, 10, 6);
  icon.FillCircle(c, c + 34, 4);
  icon.DrawLine(c - 12, c - 2, c - 2, c + 12, 5);
  icon.DrawLine(c - 2, c + 12, c + 16, c - 14, 5);
}

// A headset.
void DrawOfflineGlyph(IconPainter& icon) {
  icon.StrokeArc(c, c - 4, 36, 200, 140, 7);
  icon.FillRoundRect(c - 42, c - 2, 14, 28, 5);
  icon.FillRoundRect(c + 28, c - 2, 14, 28, 5);
  icon.DrawLine(c + 34, c + 24, c + 34, c + 42, 5);
  icon.FillCircle(c + 34, c + 48, 7);
}

// Each glyph is painted once, however many keys fall back to it.
template <void (*Draw)(IconPainter&)>
Sprite BuildSymbolIcon(Pixel color) {
  static const Sprite picture = [color] {
    IconPainter icon(kIconSize, color);
    Draw(icon);
    return icon.ToSprite();
  }();
  return picture;
}

// The key comes from the server, and must not steer the path that it goes into.
bool IsPlainName(std::string_view key) {
  return !key.empty() &&
         key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-") == key.npos;
}

}  // namespace

Sprite SelectPayPopup::ResolveIcon(std::string_view key) {
  if (key.empty()) return {};
  const std::string name = NormalizePayIconKey(key);
  const Sprite art = IsPlainName(name) ? TryLoadSprite("img/pay/" + name) : Sprite();
  return art ? art : BuildFallbackIcon(name);
}

std::string SelectPayPopup::NormalizePayIconKey(std::string_view key) {
  std::string name = ToLower(Trim(key));
  const auto matches = [&name](std::initializer_list<std::string_view> pieces,
                               std::initializer_list<std::string_view> wholes) {
    return ContainsAny(name, pieces) || std::ranges::count(wholes, name) > 0;
  };
  if (matches({"fiat", "bank", "card"}, {"cny", "usd", "cash"})) return "fiat";
  if (matches({"offline", "manual"}, {"human"})) return "offline";
  if (matches({"online", "gateway"}, {"flash"})) return "online";
  if (matches({"crypto", "usdt", "usdc"}, {"btc", "eth", "wallet", "coin"})) return "crypto";
  return name;
}

Sprite SelectPayPopup::BuildFallbackIcon(std::string_view key) {
  if (key == "fiat") return BuildSymbolIcon<DrawFiatGlyph>({232, 198, 110, 255});
  if (key == "online") return BuildSymbolIcon<DrawOnlineGlyph>({120, 180, 255, 255});
  if (key == "offline") return BuildSymbolIcon<DrawOfflineGlyph>({200, 160, 255, 255});
  return BuildSymbolIcon<DrawCryptoGlyph>({90, 220, 210, 255});
}

}  // namespace quorvel
