/*
 * Chooses font files, from the assets first and then from those fontconfig lists for the system.
 * FindMain looks for the main font and falls back on FindWith, which takes any font that has a
 * given character. Both leave the choice to Closest: a test says which fonts will do, and Distance
 * ranks them. An empty result means that nothing fitted.
 */
#include "engine/text/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <span>

#include "engine/base/log.h"
#include "engine/base/resources.h"

namespace quorvel {
namespace {

// In order of preference: the first family with a fitting font wins, even if a later one is closer
// in weight.
constexpr const char* kFamilies[] = {"Microsoft YaHei UI",
                                     "Microsoft YaHei",
                                     "PingFang SC",
                                     "Noto Sans CJK SC",
                                     "SimHei",
                                     "Arial Unicode MS",
                                     "Arial"};
constexpr char32_t kChineseSample = U'们';
constexpr char32_t kFirstEmoji = 0x1F000;

int Number(const FcPattern* font, const char* key) {
  // A property that the font lacks reads as 0.
  int value = 0;
  FcPatternGetInteger(font, key, 0, &value);
  return value;
}

bool Flag(const FcPattern* font, const char* key) {
  FcBool value = FcFalse;
  FcPatternGetBool(font, key, 0, &value);
  return value == FcTrue;
}

bool Covers(const FcPattern* font, char32_t codePoint) {
  // The set belongs to the pattern and must not be freed here.
  FcCharSet* characters = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
         FcCharSetHasChar(characters, codePoint);
}

bool IsOfFamily(const FcPattern* font, const char* family) {
  FcChar8* name = nullptr;
  // A font may list several family names, for instance in different languages, so all of them are
  // tried.
  for (int at = 0; FcPatternGetString(font, FC_FAMILY, at, &name) == FcResultMatch; ++at) {
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0) return true;
  }
  return false;
}

// How far a font is from plain upright text of the wanted weight.
int Distance(const FcPattern* font, bool bold) {
  // Slant weighs heavily: when regular is wanted, an upright medium font is 20 away, a regular
  // italic 200. Fixed spacing adds only 10, enough to decide between fonts that are otherwise
  // equal.
  return std::abs(Number(font, FC_WEIGHT) - (bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR)) +
         std::abs(Number(font, FC_WIDTH) - FC_WIDTH_NORMAL) + 2 * Number(font, FC_SLANT) +
         Number(font, FC_SPACING) / 10;
}

// Only real matches count: fontconfig's own matching would always offer some substitute.
template <class Test>
std::optional<FontFile> Closest(FcConfig* config, bool bold, Test accepts) {
  const FcFontSet* fonts = config ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
  if (!fonts) return std::nullopt;
  const FcPattern* best = nullptr;
  for (const FcPattern* font : std::span(fonts->fonts, fonts->nfont)) {
    // The strict comparison keeps the first of equally close fonts.
    if (accepts(font) && (!best || Distance(font, bold) < Distance(best, bold))) best = font;
  }
  FcChar8* path = nullptr;
  if (!best || FcPatternGetString(best, FC_FILE, 0, &path) != FcResultMatch) return std::nullopt;
  return FontFile{reinterpret_cast<const char*>(path), Number(best, FC_INDEX),
                  Number(best, FC_WEIGHT) >= FC_WEIGHT_DEMIBOLD, Flag(best, FC_COLOR)};
}

}  // namespace

struct FontFinder::State {
  // The config may be null if loading fails; Closest then finds nothing.
  std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config{FcInitLoadConfigAndFonts(),
                                                               FcConfigDestroy};
};

FontFinder::FontFinder() : state(std::make_unique<State>()) {}

// Defined here because unique_ptr needs the complete State to delete it.
FontFinder::~FontFinder() = default;

std::optional<FontFile> FontFinder::FindMain(bool bold) const {
  for (const char* extension : {"ttf", "ttc", "otf"}) {
    // A font from the assets is used for both weights. Its isBold stays false, so Font thickens it
    // when bold is asked for.
    if (const auto file = FindResource("Font", "msyh", extension)) return FontFile{file->string()};
  }
  for (const char* family : kFamilies) {
    auto file = Closest(state->config.get(), bold, [family](const FcPattern* font) {
      return IsOfFamily(font, family) && Covers(font, kChineseSample);
    });
    if (file) return file;
  }
  auto file = FindWith(kChineseSample, bold);
  if (!file) LogOnce("找不到中文字体，请安装 fonts-noto-cjk");
  return file;
}

std::optional<FontFile> FontFinder::FindWith(char32_t codePoint, bool bold) const {
  // Symbols such as the suits should take the colour of their text; emoji bring their own.
  const bool isEmoji = codePoint >= kFirstEmoji;
  // The preferred kind goes first and the other is the fallback: a spade, U+2660, lies below
  // kFirstEmoji, so a coloured font gets it only if no plain one has it.
  for (const bool colored : {isEmoji, !isEmoji}) {
    auto file = Closest(state->config.get(), bold, [=](const FcPattern* font) {
      // Plain fonts must be outlines; coloured ones may consist of bitmaps.
      return Flag(font, FC_COLOR) == colored && (colored || Flag(font, FC_OUTLINE)) &&
             Covers(font, codePoint);
    });
    if (file) return file;
  }
  return std::nullopt;
}

}  // namespace quorvel
