#pragma once

#include <string>
#include <vector>

#include "core/net/reply.h"
#include "engine/scene/component.h"
#include "table/cards/sprite_pool.h"

namespace quorvel {

class PlayInfo;

// Animates the cards and chips of a hand. All of them come from pools and go back there.
class Paicontrol : public Component {
 public:
  static Ref<Paicontrol> GetInstance() { return _instance; }

  // Four hole cards for Omaha, else two.
  void setMyArea(int gameType);

  // Deals the hole cards.
  void MfaPai(const Reply& push);
  // The backs of a hand that is already being played.
  void PlayerAlreadyOnDeskFapai(const Ref<PlayInfo>& seat);
  // Deals the flop, the turn or the river.
  void FaPaiDeskCenterLeft(const Reply& push);
  // A fold. `keepShown` leaves the user's own cards faintly visible.
  void QiPaiAni(int seatNumber, bool keepShown);
  void showPai(const Reply& push);

  // One chip to the seat's bet.
  void XiaZhuAni(const Ref<PlayInfo>& seat);
  // Collects the bets into the pot.
  void coinFlyTocenter726();
  void ShowWinner(const Reply& push);

  // Clears the table after a hand.
  void SmallRoundOver();
  void RecoveryPersonPai(const Ref<PlayInfo>& seat);

  static inline Ref<Paicontrol> _instance;

  SpritePool paiPool;      // the backs at the other seats
  SpritePool paiPool_big;  // the board, and the cards of a showdown
  SpritePool zhumaPool;

 private:
  using Codes = std::vector<std::string>;

  // What one seat turns over.
  struct ShownHand {
    Codes cards;
    std::optional<Codes> used;  // in Omaha, the cards that make the hand
  };

  void OnCreate() override;
  Ref<Node> BackSlot(const Ref<PlayInfo>& seat, int index) const;
  Ref<Node> ShowSlot(const Ref<PlayInfo>& seat, int index) const;
  static Ref<Image> TakeCard(const SpritePool& pool, const Ref<Node>& slot);
  // Gives up when the hand ends on the way.
  Routine Flip(Ref<Image> card, std::string code, bool sounds);

  Routine FaPai(Codes ownCards, std::vector<int> dealtSeats);
  void DealBack(const Ref<PlayInfo>& seat, int index);
  Routine DealFlop(Codes cards);
  Routine DealBoardCard(int slot, std::string code);
  void FoldOwnCards(bool keepShown);
  void MuckBacks(const Ref<PlayInfo>& seat);
  Routine SmallRoundshowPai(Ref<PlayInfo> seat, ShownHand shown);
  static void Tint(const Ref<Image>& card, const ShownHand& shown, int index);
  Routine recoveryZhuMa();
  Routine winnerCoinFly(Ref<PlayInfo> seat);
  void RecoverDeskCenterPai();

  Ref<Node> paiDeskCenter;
  Ref<Node> qipaiPos;
  std::vector<Ref<Image>> MyArea_Cards;  // in the order of the deal
  float MyArea_Cards_y = 0;
  int paiCount = 2;
  int pai_index = 0;   // which of a seat's two sets of slots is used
  int handsEnded = 0;  // a routine that sees this change takes no further card
};

}  // namespace quorvel
