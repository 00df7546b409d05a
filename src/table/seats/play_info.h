#pragma once

#include <optional>
#include <string>

#include "core/net/reply.h"
#include "engine/scene/component.h"
#include "table/model/chips.h"
#include "table/seats/seat_places.h"

namespace quorvel {

class CircleImage;
class IconCircle;
class Image;
class Label;

// One seat on the felt: the sit button while it is free, else its player.
class PlayInfo : public Component {
 public:
  int Number() const { return node->SiblingIndex(); }

  // Turns the bet and the marks towards the middle of the table.
  void Face(const SeatPlace& place);

  void setPlayinfo(const Reply& player);
  // Shows the seat as free.
  void oneLeaveSeat();
  // The same, but a hidden seat stays hidden.
  void RestUIPlayer();
  // Clears what a hand leaves behind, and gives the bet's chips back.
  void OneGameStartResetUI();
  // Drops what belongs to the player and not to the seat, unless `nextUserID` is that player.
  void ChangePlayer(std::string_view nextUserID);

  void setLeftMoney(Chips chips);
  // The bet; none shows as nothing.
  void SetNewChouma(Chips bet);
  // The action's badge: a code from 0 to 6, or "maipai".
  void showOperaModel(std::string_view action);
  void setModel(bool shown);
  void setAllin(bool shown);
  void setZhuangInfo(bool isDealer);
  void setTuoGuan(bool isTrustee);
  void setPaixingText(bool shown, std::string_view handType);
  void showHeadImage(bool shown);
  void setHeadDark(bool dark);

  // Daojishi is the countdown of a turn.
  void Daojishi_Start(float seconds);
  void Daojishi_Stop();
  void KeepSeat(int seconds);
  void BackToSeat();

  void SetWinScore(std::string_view score);
  void PlayWinEffect();

  std::string userID;
  Ref<Node> othersTrans;  // everything that shows a player
  Ref<Node> choumaTrans;  // the bet's chips

 private:
  void OnCreate() override;
  void sitCallback();
  void OpenStatistics();
  void CountKeptSeat(int seconds);
  void ShowWinEffect(bool shown);

  Ref<Node> btnsit;
  Ref<CircleImage> cricleImage;
  Ref<Node> imageBtn;
  Ref<Label> playerName;
  Ref<Label> gold;
  Ref<Label> chouma;
  Ref<Image> imgmodel;
  Ref<IconCircle> iconDaojishi;
  Ref<Label> paixingTranstext;
  Ref<Node> winEffectTrans;
  Ref<Node> winTrans;
  Vec2 winRest;

  std::optional<Chips> stack;  // the chip count, none before the server gives one
  bool away = false;           // a kept seat's countdown stands in the chip count's place
  Job keepSeatCountdown;
};

}  // namespace quorvel
