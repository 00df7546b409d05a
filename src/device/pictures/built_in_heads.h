#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace quorvel {

// Packaged pictures that the server knows by a short id, such as "sys_head_07", in place of an
// address. Indexes run from 1 to kCount.
template <class Catalogue>
class BuiltInHeads {
 public:
  static constexpr int kCount = 24;

  static std::string Pad2(int index);
  static std::string Id(int index);
  static std::string ResourcePath(int index);
  // The index of the id anywhere in the text, or 0.
  static int ParseIndex(std::string_view urlOrId);
  // The empty sprite when there is no such picture.
  static Sprite LoadSprite(int index);
  static Sprite LoadSprite(std::string_view urlOrId) { return LoadSprite(ParseIndex(urlOrId)); }
};

// The players' avatars.
struct SystemHeads : BuiltInHeads<SystemHeads> {
  static constexpr std::string_view kPrefix = "sys_head_";
  static constexpr std::string_view kFolder = "img/syshead/";
};

// The clubs' icons.
struct ClubHeads : BuiltInHeads<ClubHeads> {
  static constexpr std::string_view kPrefix = "club_icon_";
  static constexpr std::string_view kFolder = "img/clubicon/";
};

// The avatar that the text names, else the club icon, else the empty sprite.
Sprite SystemHeadsToTexture(std::string_view urlOrId);

}  // namespace quorvel
