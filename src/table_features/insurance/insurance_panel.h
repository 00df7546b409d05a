#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"
#include "table_features/insurance/card.h"
#include "table_features/insurance/insurance_rules.h"

namespace quorvel {

class Button;
class CardRow;
class Label;
class Slider;
class Toggle;

// The all-in insurance offer. The buyer chooses outs and premium on it and reports every change;
// for a watcher it is a read-only mirror of those reports.
class InsurancePanel : public BasePlane {
 public:
  // An offer, with "isMine" added: "1" for the buyer.
  void SetData(const Reply& offer);
  // Empties the panel for a watcher who waits for the offer.
  void StartWatching(float secondsLeft);
  // Shows one report of the buyer's.
  void SyncInsurance(const Reply& state);
  void ShowPricing(const Reply& pricing);
  void ShowExtraTime(const Reply& reply);
  void ShowTimePrice(std::string_view diamonds);
  void RestartCountdown(float seconds);
  bool IsBuying() const { return isMine && isRun; }
  // It holds the user's own offer, shown or not.
  bool IsMine() const { return isMine; }

  // The mirror is the shell's flag and its slot for the newest report.
  static void StopMirror();

 private:
  using Outs = std::vector<Ref<card>>;

  void OnCreate() override;
  void OnDestroy() override { StopMirror(); }
  void OnAddStart() override;
  void OnRemoveStart() override;
  void OnFrame() override;
  void OnCloseTap();
  void RunCountdown();
  void ShowCountdown();

  void ReSetInsurancePanel(bool asBuyer);
  void ShowCards(const Reply& offer);
  void ShowTrailingPlayers(const std::vector<Reply>& players);
  void AddOuts(const std::vector<Reply>& outs, card::Kind kind);
  void FitOuts();
  void SelectOut(const Ref<card>& out, bool selected);
  void SelectAllOuts(bool selected);
  void ShowOutCounts();
  int SelectedCount() const { return std::ssize(selectedCardF) + std::ssize(selectedCardZ); }

  // The buyer's side, in insurance_panel_buyer.cpp.
  void ConnectBuyerControls();
  void OnOutTap(const Ref<card>& out);
  void OnAllSelect(bool on);
  void TakeSliderValue();
  void ShowNothingInsured();
  void ShowPremium(std::string_view premium);
  void ShowPayout();
  void ShowFigures();
  void ChooseAmount(int amount);
  void endDrog();  // the end of a drag
  void AskForPricing();
  void Report(std::string_view outs);
  std::string CurrentSelection() const;
  void Buy();

  Ref<CardRow> commonCards;
  Ref<CardRow> myCards;
  Ref<Label> luohouwanjiaText;  // luohou wanjia: the trailing players
  Ref<Label> fanchaopaiText;    // fanchao: to overtake
  Ref<Label> zhuipingpaiText;   // zhuiping: to tie
  Ref<Node> luohouwanjiaContent;
  Ref<Node> fanchaopaiContent;
  Ref<Node> zhuipingpaiContent;
  Ref<Toggle> allSelectTog;
  Ref<Label> dichi;
  Ref<Label> daojishi;  // the countdown
  Ref<Label> peifu;     // the payout
  Ref<Label> toubao;    // the premium
  Ref<Label> peilv;     // the odds
  Ref<Slider> baoxian;
  Ref<Button> btn1;  // proposes `baoben`
  Ref<Button> btn2;  // proposes `dengli`
  Ref<Button> buyBtn;
  Ref<Label> buyInsurance;
  Ref<Label> curCoin;

  // F overtakes and Z ties. The selected ones are in the order they were selected.
  Outs allCardF;
  Outs allCardZ;
  Outs selectedCardF;
  Outs selectedCardZ;
  std::map<std::string, Ref<card>> cardPos;
  std::string isAllSe;  // kAllOuts or kNoOuts while the switch made the selection, else empty
  InsuranceFigures figures;

  float odds = 0;
  int baoben = 0;  // the premium that breaks even
  int dengli = 0;  // the premium that gives the same profit either way
  float timer = 0;
  bool isSelectOuts = true;
  bool isStart = false;  // the countdown runs
  bool isMine = false;   // buyer, not watcher
  bool isRun = false;    // shown, and not on its way out
};

}  // namespace quorvel
