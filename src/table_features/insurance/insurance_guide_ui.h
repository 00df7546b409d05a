#pragma once

#include "engine/scene/component.h"

namespace quorvel {

class InsurancePanel;
class Label;

// The four-step tutorial over the insurance panel. It shows by itself until it has been seen once.
class InsuranceGuideUi : public Component {
 public:
  static constexpr std::string_view PrefsKey = "qv_ins_guide_seen";

  static bool HasSeen();
  static void MarkSeen();
  static void TryShow(const Ref<InsurancePanel>& host) { Show(host, false); }
  static void Show(const Ref<InsurancePanel>& host, bool forceReplay);

 private:
  void Build();
  void ShowStep(int index);
  void PlaceHighlight(int index);
  void OnNext();
  void Finish();

  Ref<InsurancePanel> panel;
  Ref<Node> highlight;
  Ref<Label> titleText;
  Ref<Label> bodyText;
  Ref<Label> nextLabel;
  int step = 0;
  bool replay = false;
};

}  // namespace quorvel
