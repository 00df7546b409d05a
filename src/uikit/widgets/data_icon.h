#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quorvel {

// A percentage as a ring that fills up and bounces to rest. A tap shows its explanation.
class DataIcon : public Component {
 public:
  // `allIcon` are the rings of the screen, of which one at a time shows its tip. `fraction` is held
  // to 0..1.
  void SetData(std::vector<Ref<DataIcon>> allIcon, float fraction, std::string_view caption);
  void Reset();

  void SetTipText(std::string_view text);
  void ShowTip(float seconds) { FadeTip(true, seconds); }
  void HideTip(float seconds) { FadeTip(false, seconds); }

 private:
  enum class Phase { Resting, Filling, Bouncing };

  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnFrame() override;
  void Fill(float step);
  void Bounce(float step);
  void Settle();
  void ShowPercent(float percent);
  void ToggleTip();
  void FadeTip(bool shown, float seconds);

  float transformTime = 2;  // for a full turn
  bool isGun = true;        // "gun" is to roll: whether it bounces
  float showTime = 0.2f;
  Ref<Image> image;
  Ref<Label> text1;
  Ref<Label> text2;
  Ref<Node> tip;
  Ref<Label> tipText;
  bool hasTip = false;  // a ring without an explanation ignores taps
  std::vector<Ref<DataIcon>> dataicons;

  Phase phase = Phase::Resting;
  float count = 0;
  float counted = 0;
  float fixedcount = 0;  // the depth of the next bounce
  bool isClick = false;
};

}  // namespace quorvel
