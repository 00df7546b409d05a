#pragma once

#include <span>

#include "core/net/reply.h"
#include "engine/scene/component.h"
#include "engine/template/template.h"

namespace quorvel {

// A percentage ring by its path, with the key of its fraction.
struct Ring {
  std::string_view path;
  std::string_view key;
  std::string_view caption;
};

// Shows the values of one reply in the parts below one node. An absent key reads as empty.
struct ReplyView {
  void Write(std::string_view path, std::string_view text) const;
  void Text(std::string_view path, std::string_view key, std::string_view prefix = {}) const;
  // In the score colour.
  void Score(std::string_view path, std::string_view key) const;
  void Picture(std::string_view path, std::string_view key) const;
  void Cards(std::string_view path, std::string_view key) const;
  // Starts them from zero, as one group.
  void Rings(std::span<const Ring> rings) const;

  Ref<Node> root;
  Reply reply;
};

// Adds a row made from `Item::kTemplate` and fills it.
template <class Item, class... Args>
Ref<Item> AddItem(const Ref<Node>& parent, const Reply& entry, Args... args) {
  Ref<Item> item = Instantiate(Item::kTemplate, parent)->template Add<Item>(args...);
  item->SetData(entry);
  return item;
}

}  // namespace quorvel
