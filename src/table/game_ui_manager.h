#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/net/reply.h"
#include "core/shell/scenes/feature.h"
#include "engine/scene/component.h"
#include "table/model/chips.h"

namespace quorvel {

class ApprovalWait;
class Bianchi;
class Button;
class CardTypeIntroducePopup;
class Controlbtns;
class GameReviewPanel;
class GameSharePopup;
class GuessHandPopup;
class GuessRecordPanel;
class Image;
class InsuranceInfo;
class InsurancePanel;
class InsuranceRulePopup;
class Label;
class ManagerSetPopup;
class MatchInfoPopup;
class MyController;
class myjifeipai;
class NowRecordPanel;
class OtherPanel;
class PaiMsgTopPanel;
class PlaneManager;
class PlayerInfoPopup;
class PlayerManageListPopup;
class PlayerManagePopup;
class PlayInfo;
class PopupReplay;
class PopupTopleftPanel;
class RechargePayPopup;
class RoomSetPopup;
class SelectPanel;
class SelectPayPopup;

// The root of the scene "Game": the table screen, and the way to every panel on it.
class GameUIManager : public Component {
 public:
  static Ref<GameUIManager> GetSingleton() { return _instance; }

  // The room.
  void setRoomInfo(const Reply& room);
  // Restarts the room's clock.
  void setNewTime(const Reply& push);
  // The layout for that many seats, else the one for nine.
  Ref<Node> FindSeatLayoutByCount(std::string_view playCount) const;
  bool HasSeatLayout() const;

  // The seats. A number outside the layout gives an empty Ref, and the operations ignore it.
  Ref<PlayInfo> Seat(int number) const;
  std::vector<Ref<PlayInfo>> Seats() const;
  // Empty for an observer.
  Ref<PlayInfo> OwnSeat() const;
  void setPlayinfo(int number, const Reply& player);
  void setAlreadySeatPlayinfo(int number, Chips bet);
  void setAlreadySeatPlayinfoPai(int number);
  void SomeOneAddTime(const Reply& push);
  void ResetAllPlayerInfo();
  void setAllSeatEmpty();
  void setOneSeatEmpty(int number);
  // Keey: keep.
  void setOneSeatKeey(int number, int seconds);
  void BackToSeat(int number);
  // Tuoguan is trustee mode, in which the server plays for the player.
  void TuoGuan(int number, bool on);
  // Zhuang is the dealer button.
  void setZhuanginfo(int number);
  void hideAllSeatHeadImg();
  void RecoerHeadImage(int number);

  // The hand.
  void GameStart(const Reply& push);
  // Someone acts: bets, calls, checks or folds.
  void somneOneXiaZhu(const Reply& push);
  void someOneMaiPai(const Reply& push);
  void SetDichi(const Reply& push);
  // Shows the antes as the pot's pile.
  void set627Dici(const Reply& push);
  // The server writes the label whole: "底池:" and the amount.
  void ShowPot(const std::string& label);
  // Shows the pile with the amount of the pot.
  void setZhuamaDichi();
  void showBianchi(const Reply& push);
  void hideBianchi();
  void setPaixingText(std::string_view handType);
  void gameStartResetData();

  // The action bar, the buy-in and the button bar.
  void HideBtnAndTips();
  // The user has bought more time.
  void setDelayTime(const Reply& reply);
  // Offers the rest of the board for that many diamonds.
  void showDashang(std::string_view cost);
  // Opens the current record.
  void LeftPanel();

  static inline Ref<GameUIManager> _instance;
  // The higher folders, which app/ connects: the table's features and the shop put their panels
  // and routes here.
  static inline std::vector<Feature<GameUIManager>> features;

  Ref<PlaneManager> planeManager;
  Ref<Node> containerBottom;
  Ref<Node> containerTop;

  int gameType = 0;  // 0 Hold'em, 1 Omaha, 2 short deck
  bool isEntertainmentRoom = false;
  std::string strplayercount;
  std::string orignDelayMoney;  // the time bank's price at the start of a hand
  Ref<Label> chouma;            // the blinds
  Ref<Label> time;
  Ref<Label> club;        // the room's name
  Ref<Label> playerName;  // the club's name, or the room's number
  Ref<Label> insurance;

  Ref<Node> roomNumSitActivePlayerTrans;  // the seat layout in use
  bool isTuoGuan = false;                 // the back panel ends trustee mode, not a kept seat

  Ref<Label> Dici;                       // the pot's label
  std::optional<Chips> pot;              // the amount on its label, none before the first
  Ref<Node> dichizhuma;                  // the pot's pile of chips
  Ref<Node> dichizhuma_ani_destination;  // where collected bets fly

  Ref<MyController> _myController;
  Ref<Label> delayMoney;
  Ref<myjifeipai> _mjifenpai;  // the buy-in popup
  Ref<ApprovalWait> DairuTime;
  Ref<Controlbtns> controlbtns;
  Ref<PopupTopleftPanel> ptopleftpanel;  // the table menu
  Ref<NowRecordPanel> nowRecordPanel;
  Ref<Node> backGameTrans;  // the back panel of a player who is away
  Ref<Button> btndashang;   // buys the rest of the board

  Ref<InsurancePanel> insurancePanel;
  Ref<InsuranceRulePopup> insuranceRulePopup;
  Ref<InsuranceInfo> insuranceInfoPopup;
  Ref<GameReviewPanel> gameReviewPanel;
  Ref<GuessHandPopup> guessHandPopup;
  Ref<GuessRecordPanel> guessRecordPanel;

  Ref<ManagerSetPopup> managerSetPopup;
  Ref<PlayerManageListPopup> playerManageListPopup;
  Ref<PlayerManagePopup> playerManagePopup;
  Ref<PlayerInfoPopup> playerInfoPopup;
  Ref<MatchInfoPopup> matchInfoPopup;
  Ref<RoomSetPopup> roomSetPopup;
  Ref<GameSharePopup> gameSharePopup;
  Ref<OtherPanel> otherPanel;
  Ref<CardTypeIntroducePopup> cardTypeIntroducePopup;
  Ref<SelectPanel> selectPanel;
  Ref<Node> shopInGame;

  Ref<SelectPayPopup> selectPayPopup;
  Ref<RechargePayPopup> rechargePayPopup;
  Ref<PaiMsgTopPanel> paiMsgTopPanel;

 private:
  void OnCreate() override;
  void OnStart() override;

  // Each fills its own fields, in a file beside its panels.
  void FindRoomLabels();
  void FindPots();
  void FindControls();

  void OnClickBackground();
  void OnClickBackToGame();
  void OnClickLeftPublicCards();

  Routine SendRoomReadyNextFrame();
  void ShowGameType();
  void ChooseSeatLayout(std::string_view playCount);
  void ShowRoomLabels(const Reply& room);
  void RestartClock(const Reply& push);
  Routine showTimeOnDesk(int seconds, bool countsDown);

  std::string leftPublicCardsCost = "1";
  Ref<Node> playerHeadTrans;
  Ref<Image> gameTypeImage;
  Ref<Label> dichizhumaText;
  Ref<Label> paiXing;
  std::vector<Ref<Bianchi>> mbianchi;
  Ref<PopupReplay> popupReplay;
  Job cor;  // the room's clock
};

}  // namespace quorvel
