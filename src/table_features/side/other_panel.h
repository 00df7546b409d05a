#pragma once

#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

// The table's side menu, a side plane of its navigator. Nothing on the table opens it yet.
class OtherPanel : public BasePlane {
 public:
  static constexpr float kWidth = 400;

  void GetMyInfoCallBack(const Reply& reply);

 private:
  enum class Entry { None, Shop, Players, GuessRecords, KeepSeat, Review };

  void OnCreate() override;
  void OnAddStart() override;
  void OnRemoveComplete() override;
  void Choose(Entry entry);
  void ArrangeEntries(bool isManager);

  Entry btnClick = Entry::None;  // carried out once the menu has closed
  Vec2 v1;                       // the shop button's own place
  Vec2 v2;                       // that of the players button
};

}  // namespace quorvel
