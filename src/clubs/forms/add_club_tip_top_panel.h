#pragma once

#include "core/shell/planes/base_plane.h"

namespace quorvel {

class CountedInput;

// The one-line entry screen of the club forms, on which a new tag ("tip") is typed.
class AddClubTipTopPanel : public BasePlane {
 public:
  // Whose text it is. The last three go to the inputs of the edit form.
  enum TagType { editTag, createTag, clubNameEdit, kefuEdit, jianjieEdit };

  void Open(TagType type);

 private:
  void OnCreate() override;
  void OnRemoveComplete() override;
  void Save();
  void Deliver(const std::string& text);

  Ref<CountedInput> clubTagInput;
  TagType curTagType = editTag;
};

}  // namespace quorvel
