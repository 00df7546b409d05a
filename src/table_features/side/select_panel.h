#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/shell/popups/base_popup.h"

namespace quorvel {

class Toggle;

// Lets the user pick one card or three. Nothing on the table opens it or takes its choice yet.
class SelectPanel : public BasePopup {
 public:
  // Offers the cards whose codes are joined by "|".
  void showCards(int num, std::string_view list);
  // With every place taken, the card replaces the first.
  void ChooseCard(int code);
  void DisChooseCard(int code);
  // The chosen codes joined by "|"; empty until every place is taken.
  std::string Choice() const;

 private:
  void OnCreate() override;
  void AddRow(int code);
  void ShowPlaces();

  std::vector<std::optional<int>> selectIndexs;  // the chosen codes by place
  std::map<int, Ref<Toggle>> cards;
};

}  // namespace quorvel
