#pragma once

#include "core/shell/planes/base_plane.h"

namespace quorvel {

class InputField;
class Label;

// The nickname editor, with the price of a change.
class NameTopPanel : public BasePlane {
 public:
  static constexpr int MaxNickLen = 12;

  // Both in diamonds. A cost of "0" hides the price.
  void SetData(std::string_view cost, std::string_view balance);

 private:
  void OnCreate() override;
  void OnAddStart() override;
  void RefreshCount();
  void OnSaveClicked();

  Ref<InputField> nameInputField;
  Ref<Label> textCount;
  Ref<Node> price;  // holds the three labels below
  Ref<Label> costDiamond;
  Ref<Label> myDiamond;
  Ref<Label> tipText;
};

}  // namespace quorvel
