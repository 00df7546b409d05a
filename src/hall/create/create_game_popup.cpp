#include "hall/create/create_game_popup.h"

#include <algorithm>

#include "core/net/net_mngr.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/static_data.h"
#include "device/location/get_gps.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/ui/widgets.h"
#include "uikit/widgets/slider_bar.h"

namespace quorvel {

QUORVEL_COMPONENT(CreateGamePopup);

void CreateGamePopup::OnCreate() {
  FindControls();
  initTip();
  BindControls();
}

void CreateGamePopup::FindControls() {
  roomName = Child<InputField>("BG/Title/RoomName");
  roomName->SetLimit(RoomRules::kLongestName);
  GameToggles = Child<ToggleGroup>("BG/Top/ToggleGroup");
  formContent = Child("BG/Scroll View/Viewport/Content");
  mangForm = formContent->Child("Mangset");
  noteBeforeForm = formContent->Child("NoteBefore");
  mangduanForm = formContent->Child("Mangset_duan");

  mangSlider = mangForm->Child<Slider>("Chouma");
  noteBefore = noteBeforeForm->Child<Slider>("Silder");
  mangduanForm_slider = mangduanForm->Child<Slider>("Chouma");
  timeSlider = formContent->Child<Slider>("Baseset/GameTime/Silder");
  positionCount = formContent->Child<Slider>("Baseset/PositionCount/Silder");
  dairuMin = formContent->Child<Slider>("Baseset/Dairu/DoubleSilder/Min");
  dairuMax = formContent->Child<Slider>("Baseset/Dairu/DoubleSilder/Max");
  playerTimeSlider = formContent->Child<Slider>("playerTimeTog/Silder");

  const Ref<Node> switches = formContent->Child("Common/Panel");
  insurance = switches->Child<Toggle>("Insurance");
  authorize = switches->Child<Toggle>("Authorize");
  straddle = switches->Child<Toggle>("Straddle");
  abandon = switches->Child<Toggle>("Abandon");
  GPS = switches->Child<Toggle>("GPS");
  IP = switches->Child<Toggle>("IP");
}

void CreateGamePopup::BindControls() {
  OnTap("BG/Top/Back", [this] { Close(); });
  OnTap("BG/Create", &CreateGamePopup::CreateRoom);
  insurance->Child<Button>("InsHelpBtn")
      ->onClick.Connect(this, &CreateGamePopup::ShowInsuranceHelp);
  GameToggles->onSelected.Connect(this, [this](int) { ApplyGameTypeUi(); });
  WireTableLockToggle(GPS, true);
  WireTableLockToggle(IP, false);

  mangSlider->onChanged.Connect(this, [this](double) { ChangeBeforeTip(); });
  for (const auto& slider : {mangSlider, mangduanForm_slider, timeSlider, dairuMin, dairuMax}) {
    slider->onChanged.Connect(this, [this](double) { RefreshBringInDisplay(); });
  }
}

void CreateGamePopup::ShowView(int ctype, PokerGame game) {
  createType = ctype;
  if (StaticData::littlemangs.empty()) {
    NetMngr::Send("g/QDGetUpdatePar", {"4"});
  } else {
    ApplyBlindConfig();
  }
  NetMngr::Send("g/QDGetUpdatePar", {"1"});
  CloseInsuranceHelp();
  ShowView();
  ResetChoices(game);
  ProductizeCreateForm();
}

// The buy-in range and the think time stay as they were last used.
void CreateGamePopup::ResetChoices(PokerGame game) {
  roomName->SetText("");
  GameToggles->Select(static_cast<int>(game));
  for (const auto& slider :
       {timeSlider, mangSlider, mangduanForm_slider, noteBefore, positionCount}) {
    slider->SetValue(0);
  }
  for (const auto& toggle : {insurance, authorize, straddle, abandon, GPS, IP}) {
    toggle->SetOn(false);
  }
}

void CreateGamePopup::CostDiamondCountFinished(std::string_view cost) {
  costDiamondStrs = cost.empty() ? std::vector<std::string>() : Split(cost, '|');
  RefreshDiamondCost();
}

void CreateGamePopup::ApplyBlindConfig() {
  const auto offered = BlindLevels::Parse(StaticData::littlemangs, StaticData::noteBeforeTip);
  // The same lists again must not undo the ante that the user has just chosen.
  if (offered && *offered != levels) {
    levels = *offered;
    mangSlider->node->Get<SliderBar>()->resetPoint(levels.Count() - 1);
    ChangeBeforeTip();
  }
  RefreshBringInDisplay();
}

PokerGame CreateGamePopup::SelectedGameType() const {
  return static_cast<PokerGame>(std::max(GameToggles->SelectedIndex(), 0));
}

int CreateGamePopup::CurrentBlindIndex() const {
  const bool shortDeck = SelectedGameType() == PokerGame::ShortDeck;
  return (shortDeck ? mangduanForm_slider : mangSlider)->WholeValue();
}

int CreateGamePopup::ShortDeckAnte() const {
  return RoomRules::kShortDeckAntes.at(mangduanForm_slider->WholeValue());
}

int CreateGamePopup::RoomMinutes() const {
  return RoomRules::kRoomMinutes.at(timeSlider->WholeValue());
}

int CreateGamePopup::ThinkSeconds() const {
  return RoomRules::kThinkSeconds.at(playerTimeSlider->WholeValue());
}

std::pair<int, int> CreateGamePopup::BuyInRange() const {
  return std::minmax(RoomRules::kBuyInMultiples.at(dairuMin->WholeValue()),
                     RoomRules::kBuyInMultiples.at(dairuMax->WholeValue()));
}

RoomRules CreateGamePopup::ChosenRules() const {
  const int level = mangSlider->WholeValue();
  RoomRules rules{.gameType = SelectedGameType(),
                  .clubId = createType == kClubTable ? openClubId() : "",
                  .roomName = CutText(Trim(roomName->Text()), RoomRules::kLongestName),
                  .smallBlind = levels.SmallBlind(level),
                  .roomMinutes = RoomMinutes(),
                  .insurance = insurance->IsOn(),
                  .authorize = authorize->IsOn(),
                  .straddle = straddle->IsOn(),
                  .abandon = abandon->IsOn(),
                  .GPS = GPS->IsOn(),
                  .IP = IP->IsOn(),
                  .noteBefore = levels.Antes(level).at(noteBefore->WholeValue()),
                  .positionCount = RoomRules::kSeatCounts.at(positionCount->WholeValue()),
                  .dairuMin = BuyInRange().first,
                  .dairuMax = BuyInRange().second,
                  .thinkTime = ThinkSeconds()};
  if (rules.gameType == PokerGame::ShortDeck) rules.smallBlind = rules.noteBefore = ShortDeckAnte();
  return rules;
}

void CreateGamePopup::CreateRoom() {
  const RoomRules rules = ChosenRules();
  if (rules.roomName.empty()) return PopupCommon::Show("请输入牌局名称");
  RefreshDiamondCost();
  if (StaticData::diamond < shownCost) return PopupCommon::Show("钻石不足，无法创建牌局");
  const CreateGameRequest request{rules, StaticData::diamond, shownCost};
  NetMngr::Send(request.Route(), request.ToArguments());
}

void CreateGamePopup::WireTableLockToggle(const Ref<Toggle>& tog, bool isGps) {
  tog->onChanged.Connect(this, [this, tog, isGps](bool) { OnTableLockToggled(tog, isGps); });
}

// The GPS and IP limits stay off until the user has agreed to what they record.
void CreateGamePopup::OnTableLockToggled(const Ref<Toggle>& tog, bool isGps) {
  if (!tog->IsOn()) return;
  if (isGps ? GetGPS::HasGpsConsent() : GetGPS::HasIpConsent()) {
    if (isGps) GetGPS::EnsureStarted();
    return;
  }
  tog->SetOnSilently(false);
  PopupCommon::Confirm(isGps ? "开启后将使用定位，限制相近玩家同桌。可随时关闭。"
                             : "开启后将记录网络地址，限制相同网络入座。可随时关闭。",
                       this, [tog, isGps] {
                         isGps ? GetGPS::MarkGpsConsent() : GetGPS::MarkIpConsent();
                         tog->SetOn(true);
                       });
}

}  // namespace quorvel
