#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/net/reply.h"
#include "engine/scene/component.h"

namespace quorvel {

// The table's model: the few numbers that the server last told, and the first stop of the room and
// seat pushes.
class GameManager : public Component {
 public:
  static Ref<GameManager> GetSingleton() { return _instance; }
  // A seat's number on the wire is its index in the layout.
  static int netTolocal(int number) { return number; }

  // False for every seat while the user observes.
  bool IsOwnSeat(int number) const { return myNetID >= 0 && number == myNetID; }
  bool IsOccupied(int number) const;
  // The index of the last quick-raise preset that equals `type`, or kNoPreset.
  int ChangeString(std::string_view type) const;

  void setRoomInfo(const Reply& room);
  // The owner has changed the rules.
  void setNewParam(const Reply& push);
  // The snapshot of all seats.
  void setPlayInfo(const Reply& snapshot);
  // A newcomer.
  void setOthersInfo(const Reply& player);
  void ResponseLeave(const Reply& push);
  void KeeySomeoneSeat(const Reply& push);
  void BackToSeat(const Reply& push);
  void TuoGuan(const Reply& push);
  void setZhuangInfo(const Reply& push);
  // The user has stood up.
  void mysleftLeave();

  static constexpr int kNoPreset = 99;
  // Buy-ins are counted in multiples of this many small blinds.
  static constexpr int kBlindsPerMultiple = 200;
  static inline Ref<GameManager> _instance;

  int myNetID = -1;                     // the own seat; below zero for an observer
  std::vector<int> MapLocalSeatPlayer;  // the occupied seats, in order of arrival
  int myDeskLeftmoney = 0;
  int roomXiaoMang = 0;
  int roomDaMang = 0;
  int roomMinTakeMoneyRatio = 0;
  int roomMaxTakeMoneyRatio = 0;
  float serviceMoney = 0;
  int everyDelayTime = -1;        // the time bank's step
  bool roomFirstGetIn = false;    // sitting down opens the buy-in popup first
  bool isGetGonggongPai = false;  // the flop may be dealt
  std::array<std::string, 4> betRatio{"1/3", "3/4", "1X", "1.5X"};

 private:
  void OnCreate() override;
  void LoadPresets();
  void playseatAnimation(int ownSeat);
};

}  // namespace quorvel
