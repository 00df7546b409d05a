#pragma once

#include "engine/scene/component.h"

namespace quorvel {

// The bar that offers the review after a hand. It removes itself after ten seconds.
class HandPaiPuEntryUi : public Component {
 public:
  // Replaces any bar below `parent`. An empty tip gives the usual text.
  static void Show(const Ref<Node>& parent, std::string_view tip = {});
  static void Hide(const Ref<Node>& parent);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Build(std::string_view tip);
  void OpenReview();
};

}  // namespace quorvel
