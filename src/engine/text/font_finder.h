#pragma once

#include <memory>
#include <optional>
#include <string>

namespace quorvel {

struct FontFile {
  std::string path;
  int index = 0;  // of the face within a collection
  bool isBold = false;
  bool isColored = false;

  bool operator==(const FontFile&) const = default;
};

// Looks fonts up among the assets and on the machine.
class FontFinder {
 public:
  FontFinder();
  ~FontFinder();

  // The first of the preferred fonts that has Chinese, or else any font that has.
  std::optional<FontFile> FindMain(bool bold) const;
  std::optional<FontFile> FindWith(char32_t codePoint, bool bold) const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace quorvel
