#pragma once

#include <optional>
#include <vector>

#include "core/net/reply.h"
#include "core/shell/popups/base_popup.h"

namespace quorvel {

class BetItem;
class Toggle;

// What one can bet on, numbered as the server does.
enum class GuessHandClass { PairOfAces, AnAce, AnyPair, SuitedConnectors, NoAceNoKing };

// The side bet on the kind of the next hole cards. It shows and hides without an animation, and
// keeps its choices meanwhile.
class GuessHandPopup : public BasePopup {
 public:
  // These two also pause and resume the table's swipes.
  void Open();
  void Hide();

  void GuessHandInfoCallBack(const Reply& reply);
  void GuessBetCallBack(const Reply& reply);
  void AutoBetCallBack(const Reply& reply);
  // A bet has been settled.
  void ReceiveGuessCallBack(const Reply& push);

 private:
  using Group = std::vector<Ref<BetItem>>;
  struct Bet {
    std::optional<GuessHandClass> betNum;
    std::optional<int> curCoin;  // in small blinds
  };

  void OnCreate() override;
  Group BindGroup(std::string_view path);
  Bet GetBet() const;
  void PlaceBet();
  void ClearChoices();

  Group betItems;         // one for each GuessHandClass
  Group chooseCoinItems;  // the stakes
  Ref<Toggle> autoTog;
};

}  // namespace quorvel
