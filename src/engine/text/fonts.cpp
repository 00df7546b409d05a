/*
 * Decides which font draws a character and how far it advances, with one FontStack per weight.
 * LetterformOf answers for tabs and invisible characters itself; the stack tries its main font,
 * then asks the finder, and remembers the answer.
 */
#include "engine/text/fonts.h"

#include <list>
#include <unordered_map>

namespace quorvel {
namespace {

// In font sizes, for a character that no font has.
constexpr float kBoxAdvance = 0.8f;
constexpr float kSpacesPerTab = 4;

// The fonts of one weight, and what is known about their characters.
class FontStack {
 public:
  FontStack(const FontFinder& finder, bool bold)
      : finder(finder), bold(bold), main(Open(finder.FindMain(bold))) {}

  Letterform Find(char32_t codePoint) {
    // Characters without a font are remembered too, so the costly search runs once for each.
    const auto [place, isNew] = known.try_emplace(codePoint);
    if (isNew) place->second = Resolve(codePoint);
    return place->second;
  }

 private:
  struct OpenFont {
    OpenFont(const FontFile& file, bool bold) : file(file), font(file, bold) {}

    FontFile file;
    Font font;
  };

  Font* Open(const std::optional<FontFile>& file) {
    if (!file) return nullptr;
    for (OpenFont& open : fonts) {
      if (open.file == *file) return &open.font;
    }
    return &fonts.emplace_back(*file, bold).font;
  }

  Letterform Resolve(char32_t codePoint) {
    Font* font = main && main->Has(codePoint) ? main : Open(finder.FindWith(codePoint, bold));
    // The finder goes by fontconfig's records, and the file may still fail to open, so the font
    // itself is asked.
    if (!font || !font->Has(codePoint)) return {nullptr, kBoxAdvance};
    return {font, font->Advance(codePoint)};
  }

  const FontFinder& finder;
  bool bold;
  // A list, because main and the letterforms point at its fonts and growth must not move them.
  std::list<OpenFont> fonts;
  // Must stay below bold and fonts: its initialiser calls Open, which uses both.
  Font* main;
  std::unordered_map<char32_t, Letterform> known;
};

FontStack& StackFor(bool bold) {
  // Built before the stacks that refer to it, and so destroyed after them.
  static const FontFinder finder;
  if (bold) {
    static FontStack heavy(finder, true);
    return heavy;
  }
  static FontStack regular(finder, false);
  return regular;
}

}  // namespace

Letterform LetterformOf(char32_t codePoint, bool bold) {
  // Tab must come before the next test, which counts it as invisible.
  if (codePoint == '\t') return {nullptr, kSpacesPerTab * LetterformOf(' ', bold).advance};
  if (IsInvisible(codePoint)) return {};
  return StackFor(bold).Find(codePoint);
}

bool IsInvisible(char32_t codePoint) {
  // Both ends belong to the range.
  const auto within = [codePoint](char32_t first, char32_t last) {
    return codePoint >= first && codePoint <= last;
  };
  return codePoint < ' ' || within(0x7F, 0x9F) || codePoint == 0xAD || within(0x200B, 0x200F) ||
         within(0x2028, 0x202E) || within(0x2060, 0x206F) || codePoint == 0x20E3 ||
         within(0xFE00, 0xFE0F) || codePoint == 0xFEFF || within(0x1F3FB, 0x1F3FF) ||
         within(0xE0000, 0xE01EF);
}

}  // namespace quorvel
