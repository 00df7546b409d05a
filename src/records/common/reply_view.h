#pragma once

#include "core/net/reply.h"
#include "engine/scene/component.h"
#include "engine/template/template.h"
#include "uikit/list/record_view.h"

namespace quorvel {

// A record screen shows one reply in the parts below one node.
using ReplyView = RecordView;

// Adds a row made from `Item::kTemplate` and fills it.
template <class Item, class... Args>
Ref<Item> AddItem(const Ref<Node>& parent, const Reply& entry, Args... args) {
  Ref<Item> item = Instantiate(Item::kTemplate, parent)->template Add<Item>(args...);
  item->SetData(entry);
  return item;
}

}  // namespace quorvel
