#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// What the buyer reports in place of card codes.
inline constexpr std::string_view kAllOuts = "-1";
inline constexpr std::string_view kNoOuts = "-2";

// The premium, odds and payout as the panel shows them and reports them to the watchers.
struct InsuranceFigures {
  std::string premium = "1";
  std::string odds = "0";
  std::string payout = "0";
};

// What the buyer's panel reports to the watchers after each change.
struct InsuranceSyncState {
  // The seven texts of the report, in its order.
  std::vector<std::string> Texts() const {
    return {outs, amount, figures.payout, figures.premium, figures.odds, secondsLeft, most};
  }

  std::string outs;    // an OutsSelection, or kAllOuts or kNoOuts
  std::string amount;  // on the slider
  InsuranceFigures figures;
  std::string secondsLeft;
  std::string most;  // the slider's maximum
};

// The selected outs as the watchers get them: "overtake|overtake&tie|tie". Without a tie out there
// is no "&".
std::string OutsSelection(const std::vector<std::string>& overtakes,
                          const std::vector<std::string>& ties);
// The card codes in such a text.
std::vector<std::string> SelectedCodes(std::string_view selection);

// The whole part of premium times odds. A text that is no number counts as 0.
std::string PayoutText(std::string_view premium, std::string_view odds);

// A hand spread over four slots: two cards take the first and the third. Empty unless it has two or
// four cards.
std::vector<std::string> HandSlots(std::string_view hand);

}  // namespace quorvel
