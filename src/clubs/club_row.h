#pragma once

#include "core/net/reply.h"
#include "engine/scene/component.h"

namespace quorvel {

// One row of a RowList, filled once from an entry of a reply.
class ClubRow : public Component {
 public:
  virtual void SetData(const Reply& entry) = 0;
  void DelSelf() { node->Destroy(); }

 protected:
  void Write(std::string_view path, std::string_view text);
  void LoadPicture(std::string_view path, std::string_view address);
};

}  // namespace quorvel
