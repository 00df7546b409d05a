#pragma once

#include <array>

#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

class CircleImage;
class Label;

// What the diamond and gold pages share: the user's balances over seven package slots. In the hall
// a page is a top plane; at the table it is shown by ShopInGame.
class ShopPage : public BasePlane {
 public:
  void OnAddStart() override { AskForPackages(); }
  void OnRemoveComplete() override;

 protected:
  // `kind` names the list to the server, and `unit` follows each count.
  ShopPage(const char* kind, const char* unit) : kind(kind), unit(unit) {}

  void OnCreate() override;
  void ShowBalances();
  // Slots beyond the end of the list are emptied and hidden.
  void ShowPackages(const Reply& reply);

  virtual std::string PriceText(const std::string& costGold) const { return costGold; }
  virtual void Buy(size_t slot) = 0;

  static constexpr size_t kSlotCount = 7;

  std::vector<Reply> list;
  std::array<std::string, kSlotCount> id;  // of each slot's package; empty when it has none

 private:
  void OnShown() override;
  void AskForPackages() const;

  const char* kind;
  const char* unit;
  Ref<Label> residue;   // the gold balance
  Ref<Label> zhuanshi;  // the diamond balance
  Ref<Label> nameText;
  Ref<CircleImage> head;
};

}  // namespace quorvel
