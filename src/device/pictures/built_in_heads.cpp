/*
 * Turns an index into an id and a resource path, and finds the index again in a text from the
 * server. Both catalogues share this code and differ only in their prefix and folder.
 */
#include "device/pictures/built_in_heads.h"

#include <fmt/core.h>

#include "engine/base/numbers.h"

namespace quorvel {

template <class Catalogue>
std::string BuiltInHeads<Catalogue>::Pad2(int index) {
  return fmt::format("{:02}", index);
}

template <class Catalogue>
std::string BuiltInHeads<Catalogue>::Id(int index) {
  return std::string(Catalogue::kPrefix) + Pad2(index);
}

template <class Catalogue>
std::string BuiltInHeads<Catalogue>::ResourcePath(int index) {
  return std::string(Catalogue::kFolder) + Id(index);
}

template <class Catalogue>
int BuiltInHeads<Catalogue>::ParseIndex(std::string_view urlOrId) {
  const size_t start = urlOrId.find(Catalogue::kPrefix);
  if (start == urlOrId.npos) return 0;
  // Exactly two digits are read after the prefix: "sys_head_07" gives 7, while "sys_head_7" and
  // "sys_head_99" give 0.
  const std::string_view digits = urlOrId.substr(start + Catalogue::kPrefix.size(), 2);
  const int index = digits.size() == 2 ? ParseInt(digits).value_or(0) : 0;
  return index >= 1 && index <= kCount ? index : 0;
}

// The engine's sprite cache reads each picture once.
template <class Catalogue>
Sprite BuiltInHeads<Catalogue>::LoadSprite(int index) {
  // The qualified call reaches the engine's loader, which the member of the same name hides here.
  return index >= 1 && index <= kCount ? quorvel::LoadSprite(ResourcePath(index)) : Sprite();
}

// The template bodies are in this source file, so a new catalogue needs its own line here to link
// elsewhere.
template class BuiltInHeads<SystemHeads>;
template class BuiltInHeads<ClubHeads>;

Sprite SystemHeadsToTexture(std::string_view urlOrId) {
  const Sprite avatar = SystemHeads::LoadSprite(urlOrId);
  return avatar ? avatar : ClubHeads::LoadSprite(urlOrId);
}

}  // namespace quorvel
