#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace quorvel {

struct PictureSize {
  int width = 0;
  int height = 0;
};

// From the first bytes of a PNG; none for anything else, and for a side above the limit.
std::optional<PictureSize> PngSize(std::string_view bytes);

// Pixels that can be drawn. Each window makes its own copy when it first draws them, so a texture
// may outlive a window and serve the next.
class Texture {
 public:
  Texture(Bitmap bitmap, std::string name);
  // A PNG of that size, which is decoded when a window needs it and not kept.
  Texture(std::filesystem::path file, PictureSize size, std::string name);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  // Starts preparing the PNG's `level` on one of a few threads, for the first window that needs
  // it, which then waits for no more than the rest of that work; one that needs another level lets
  // it go. Once a window has taken it, it does nothing. A large picture so decodes before its scene
  // is shown. Asking for another level, or the texture's end, lets the decode go, before it starts
  // or as soon as it can. Until a window takes it, the next decode ahead of any picture lets it go
  // too, so that a picture that is never drawn holds its pixels no longer than that, unless it is
  // kept. Only on the main thread, as are the other calls about decoding ahead, and Level.
  void DecodeAhead(int level = 0);
  // A window waits for the decode ahead under way, which later ones then leave alone.
  void KeepDecodingAhead();
  // While a decode ahead is under way, so that taking it would wait.
  bool IsDecodingAhead() const;

  // An empty picture that is filled from the top through Paste. Its first pixels are white, which
  // lets flat shapes join its batches. Most of what it holds is white ink, which it keeps as alpha
  // alone.
  static std::shared_ptr<Texture> MakeAtlas(int width, int height);
  static constexpr int kWhiteCorner = 2;

  // Never used twice, unlike an address.
  uint64_t Id() const { return id; }
  const std::string& Name() const { return name; }
  PictureSize Size() const { return size; }
  // An atlas makes and keeps the whole picture; a window takes its rows instead.
  const Bitmap& Pixels() const;
  bool IsAtlas() const { return isAtlas; }
  // Its pixels can be decoded again from the file whenever they are needed.
  bool IsFromFile() const { return !file.empty(); }

  // The picture halved `level` times, ready to be filtered.
  Bitmap Level(int level) const;
  // The level that suits a picture drawn with so many of its pixels to one on the screen.
  int LevelFor(float shrink) const;

  void Paste(const Bitmap& piece, int x, int y);
  // Grows with each Paste.
  size_t Revision() const { return pastes.size(); }

  struct Rows {
    int from;
    int to;
  };
  Rows ChangedSince(size_t revision) const;
  // The rows of the picture from `from` to `to`, whole.
  Bitmap RowsOf(Rows rows) const;

 private:
  Bitmap Decode() const;
  // The level that a decode ahead prepared, if it was that one.
  std::optional<Bitmap> TakeAhead(int level) const;
  void LetDecodingGo() const;

  uint64_t id;
  PictureSize size;
  std::filesystem::path file;
  mutable Bitmap bitmap;
  struct Decoding;
  mutable std::shared_ptr<Decoding> decoding;
  // The latest decode ahead, unless it was kept; only the main thread uses it.
  static std::weak_ptr<Decoding> latestUnkept;
  mutable bool wasTaken = false;  // a window has its own copy
  std::string name;
  bool isAtlas = false;
  std::vector<Rows> pastes;
  // An atlas's ink: the alpha of white pixels, and pieces in other colours whole.
  std::vector<uint8_t> alphas;
  struct Piece {
    int x;
    int y;
    Bitmap bitmap;
  };
  std::vector<Piece> colored;
};

}  // namespace quorvel
