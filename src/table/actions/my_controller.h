#pragma once

#include <array>
#include <string>

#include "engine/audio/audio_channel.h"
#include "engine/scene/component.h"
#include "table/model/chips.h"

namespace quorvel {

class Button;
class Image;
class Label;
class Reply;
class Slider;

// The seated user's action bar: the moves of the own turn, the pre-actions while others think, and
// the start button before the first hand. The server gives every limit and amount.
class MyController : public Component {
 public:
  void OnSomeOneTurn(const Reply& push);
  // Offers the pre-actions.
  void OnNoSomeOneTurn(const Reply& push);
  // Hides both panels and stops the countdown; the own turn is over.
  void HidePanels();
  // Ends what was asked in the own turn: an open fold question closes, and can no longer fold.
  void CloseFoldQuestion();
  // The same, and the user's avatar shows again.
  void ResetUIButton();

  void startGameShow(bool shown);
  void setTips(bool shown);

  bool IsSliderOpen() const { return addtransfrom->IsActive(); }
  // Closes the slider without betting.
  void setAddCancel();
  // Counts down from `seconds` anew, unless the countdown has already run out.
  void AddDelayTime(int seconds);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override { CloseFoldQuestion(); }

  void WireMoves();
  void BeginOwnTurn(const Reply& push);
  void OfferCheckOrCall(const std::string& toCall);
  void Fold();
  void CountSecond();
  // How long the ring's end takes to move a pixel at its rim.
  float SecondsPerPixel() const;

  void WireRaises();
  void TakeRaiseLimits(const Reply& push);
  void SetDiRatio();
  void ShowRaiseShortcuts(bool shown);
  void OpenSlider();
  int SliderAmount() const;
  void ShowSliderAmount();
  void ConfirmSlider();
  void OpenKeypad();
  void ShowTypedAmount(Chips amount);
  void CloseKeypad();
  void ConfirmKeypad();
  void Raise(Chips amount);
  // What a preset shows is what it bets.
  void RaiseAsShown(const std::string& amount);

  void WirePreActions();
  void TapPreAction(int code);
  void MarkPreAction(int held, bool byServer);

  Ref<Node> mytrunTransform;      // the own turn's panel
  Ref<Node> nomytrunTransform;    // the pre-actions' panel
  Ref<Node> mang_diTransfom;      // the raise presets
  Ref<Node> addtransfrom;         // the slider's panel
  Ref<Node> InputjiazhuTransorm;  // the keypad
  Ref<Button> kanpaibtn;          // check
  Ref<Button> genzhubtn;          // call
  Ref<Image> qipaichild;          // the countdown's disc on the fold button
  Ref<Image> countdownArc;
  Ref<Label> qipaiText;
  Ref<Slider> slider;
  Ref<Label> inputjiazhu_text;
  std::array<Ref<Button>, 4> preActions;  // by their code
  AudioChannel ads;                       // the countdown's tick

  int CanBetMinCoin = 8;
  int CanBetMaxCoin = 0;       // all in
  int oneDichi = 1;            // the pot that the presets are shares of
  std::string genzhuMoney;     // to call, as the server wrote it; a call sends it back so
  Chips typedAmount = 0;       // on the keypad
  bool isNeedConfirm = false;  // a check is free, so folding asks first
  int foldQuestion = 0;        // the dialog's number for that question
  int turnsEnded = 0;          // an answer counts only in the turn it was asked in
  bool isAllInOnly = false;
  int preSomeOneIndex = -1;  // the seat that was last told to act
  int heldPreAction = -1;    // its code

  bool startRunTime = false;
  float timeQipai = 0;         // the countdown's full length
  float timeQipaiStep = 0;     // how much of it has passed
  float timeQipaiOneStep = 0;  // since the last whole second
  float timeQipaiShown = 0;    // where the ring was last drawn
  int temponeStep = 0;         // the seconds shown
};

}  // namespace quorvel
