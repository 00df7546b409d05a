#include "engine/ui/input_field.h"

namespace quorvel {

// The icon of a search field, which comes and goes with the placeholder.
class SearchIcon : public Component {
 private:
  void OnFrame() override {
    Child("Icon")->SetActive(node->Get<InputField>()->Placeholder()->IsActiveAndEnabled());
  }
};

QUORVEL_COMPONENT(SearchIcon);

}  // namespace quorvel
