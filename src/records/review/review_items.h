#pragma once

#include "core/net/reply.h"
#include "engine/scene/component.h"

// The rows of a hand's review, for AddItem.
namespace quorvel {

// A seat, with its cards.
struct InfoItem : Component {
  static constexpr const char* kTemplate = "records/review/info_item";
  void SetData(const Reply& seat);
};

// A blind.
struct mangItem : Component {
  static constexpr const char* kTemplate = "records/review/action_item";
  void SetData(const Reply& blind);
};

// A move, which looks the same before the flop (fanpai), on it, on the turn and on the river.
struct ActionItem : Component {
  static constexpr const char* kTemplate = "records/review/action_item";
  void SetData(const Reply& action);
};
using FanpaiQianItem = ActionItem;
using FanPaiItem = ActionItem;
using ZhuanPaiItem = ActionItem;
using HpItem = ActionItem;

// Cards shown down (tanpai).
struct TanPaiItem : Component {
  static constexpr const char* kTemplate = "records/review/cards_item";
  void SetData(const Reply& shown);
};

// A player's line of the settlement (jiesuan).
struct JsItem : Component {
  static constexpr const char* kTemplate = "records/review/js_item";
  void SetData(const Reply& result);
};

// A trailing player (luohou wanjia) of an insurance.
struct LHWJ : Component {
  static constexpr const char* kTemplate = "records/review/cards_item";
  void SetData(const Reply& player);
};

// One insurance: who led and who trailed, the outs and the terms.
struct BaoXianItem : Component {
  static constexpr const char* kTemplate = "records/review/bao_xian";
  void SetData(const Reply& insurance);
};

}  // namespace quorvel
