#pragma once

#include "engine/scene/component.h"
#include "uikit/list/list_row.h"

namespace quorvel {

// One view of the recycled list. It holds a layout for every kind of row and shows one at a time.
class ItemChatScroller : public Component {
 public:
  void SetData(const ListRow& row);
  float GetHeight() const { return node->Height(); }

 private:
  void OnCreate() override;

  // Of the row bound last, for the buttons.
  std::string id;
  std::string clubid;
  std::string type;
};

}  // namespace quorvel
