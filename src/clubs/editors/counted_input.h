#pragma once

#include "engine/ui/input_field.h"

namespace quorvel {

// An input with a counter such as "7 / 24". Typing stops at `most`, unless it has `cuts="false"`.
class CountedInput : public Component {
 public:
  void SetLimit(int value);
  // False for a text over the limit, and then the clubs' dialog says so.
  bool CheckLength() const;

  Ref<InputField> input;

 private:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  bool Fits() const;
  void ShowCount();

  int limit = 0;
  bool cuts = true;
};

}  // namespace quorvel
