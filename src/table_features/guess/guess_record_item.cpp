#include "table_features/guess/guess_record_item.h"

#include "engine/template/theme.h"
#include "engine/ui/label.h"

namespace quorvel {

QUORVEL_COMPONENT(GuessRecordItem);

void GuessRecordItem::SetInfo(std::string_view title, std::string_view stake,
                              std::string_view result) {
  Child<Label>("guessTitle")->SetText(title);
  Child<Label>("betCoin")->SetText(stake);
  Child<Label>("WinCoin")->SetText(result);
  Child<Label>("WinCoin")->SetColor(ThemeColor(result.starts_with('-') ? "dim" : "brightGold"));
}

}  // namespace quorvel
