#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"

namespace quorvel {

// Pixels that can be drawn. They stay in memory, and each window makes its own copy when it first
// draws them, so a texture may outlive a window and serve the next.
class Texture {
 public:
  Texture(Bitmap bitmap, std::string name);

  // An empty square that is filled from the top through Paste. Its first pixels are white, which
  // lets flat shapes join its batches.
  static std::shared_ptr<Texture> MakeAtlas(int side);
  static constexpr int kWhiteCorner = 2;

  // Never used twice, unlike an address.
  uint64_t Id() const { return id; }
  const std::string& Name() const { return name; }
  const Bitmap& Pixels() const { return bitmap; }
  bool IsAtlas() const { return isAtlas; }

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

 private:
  uint64_t id;
  Bitmap bitmap;
  std::string name;
  bool isAtlas = false;
  std::vector<Rows> pastes;
};

}  // namespace quorvel
