#pragma once

#include "core/shell/popups/base_popup.h"
#include "hall/create/blind_levels.h"
#include "hall/create/room_rules.h"

namespace quorvel {

class InputField;
class Slider;
class Toggle;
class ToggleGroup;

// The form that chooses the rules of a new table and asks the server to open it.
class CreateGamePopup : public BasePopup {
 public:
  enum CreateType : int { kOwnTable = 1, kClubTable = 2 };

  using BasePopup::ShowView;
  // A club's table belongs to the club whose screen is open. The form opens on `game`'s tab.
  void ShowView(int ctype, PokerGame game = PokerGame::Holdem);
  bool IsForClub() const { return createType == kClubTable; }

  // The club screens lie in a folder above this one, so app/ connects these: the club whose
  // screen is open, and what that screen does once a table has been created for it.
  static inline std::function<std::string()> openClubId;
  static inline std::function<void()> onClubTableCreated;

  // Takes the price of half an hour at each level, joined by "|".
  void CostDiamondCountFinished(std::string_view cost);
  // Takes the server's blind and ante lists from StaticData.
  void ApplyBlindConfig();

 private:
  void OnCreate() override;
  void FindControls();
  void BindControls();
  void ResetChoices(PokerGame game);

  PokerGame SelectedGameType() const;
  int CurrentBlindIndex() const;
  int ShortDeckAnte() const;
  int RoomMinutes() const;
  int ThinkSeconds() const;
  // The buy-in handles may cross.
  std::pair<int, int> BuyInRange() const;
  RoomRules ChosenRules() const;
  void CreateRoom();
  void WireTableLockToggle(const Ref<Toggle>& tog, bool isGps);
  void OnTableLockToggled(const Ref<Toggle>& tog, bool isGps);

  void initTip();
  void ProductizeCreateForm();
  void SetupRoomNameCaret();
  void ApplyGameTypeUi();
  void ChangeBeforeTip();
  // The stakes, the least buy-in and the price, in both sections.
  void RefreshBringInDisplay();
  void resetDuanForm();
  void RefreshDiamondCost();
  void ShowInsuranceHelp();
  void CloseInsuranceHelp();

  int createType = kOwnTable;
  BlindLevels levels;
  std::vector<std::string> costDiamondStrs;
  int shownCost = 0;  // 0 before the first price list

  Ref<InputField> roomName;
  Ref<ToggleGroup> GameToggles;
  Ref<Node> formContent;
  Ref<Node> mangForm;        // the blinds
  Ref<Node> noteBeforeForm;  // their antes
  Ref<Node> mangduanForm;    // short deck's ante, in place of those two

  Ref<Slider> mangSlider;
  Ref<Slider> noteBefore;
  Ref<Slider> mangduanForm_slider;  // short deck's ante
  Ref<Slider> timeSlider;
  Ref<Slider> positionCount;
  Ref<Slider> dairuMin;  // the buy-in range
  Ref<Slider> dairuMax;
  Ref<Slider> playerTimeSlider;

  Ref<Toggle> insurance;
  Ref<Toggle> authorize;
  Ref<Toggle> straddle;
  Ref<Toggle> abandon;
  Ref<Toggle> GPS;
  Ref<Toggle> IP;
};

}  // namespace quorvel
