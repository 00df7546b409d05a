#pragma once

#include "clubs/row_list.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

class InputField;

// The clubs that the server recommends, and the search for others.
class HotClubTopPanel : public BasePlane {
 public:
  void GetHotClubCallBack(const Reply& reply);

 private:
  void OnCreate() override;
  void OnAddStart() override;
  void OnRemoveComplete() override;
  void OnEndEdit(const std::string& text);

  RowList clubs;
  Ref<InputField> search;
};

}  // namespace quorvel
