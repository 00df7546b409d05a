#include "table_features/side/select_panel.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/template/template.h"
#include "engine/ui/widgets.h"
#include "uikit/widgets/card_row.h"

namespace quorvel {
namespace {

constexpr size_t kPlaces = 3;
constexpr std::string_view kRows = "Scroll View/Viewport/Content";

// One card on offer; its toggle tells the panel above it.
class SelectCardItem : public Component {
 public:
  void SetData(int code) {
    Child<Image>("Background")->SetSprite(CardFace(std::to_string(code)));
    node->Get<Toggle>()->onChanged.Connect(this, [this, code](bool on) {
      const Ref<SelectPanel> panel = node->GetInParents<SelectPanel>();
      on ? panel->ChooseCard(code) : panel->DisChooseCard(code);
    });
  }
};

}  // namespace

QUORVEL_COMPONENT(SelectPanel);

void SelectPanel::OnCreate() {
  OnTap("Button1", &SelectPanel::Close);
  OnTap("Button2", &SelectPanel::Close);
  ShowPlaces();
}

void SelectPanel::showCards(int num, std::string_view list) {
  selectIndexs.assign(num == 1 ? 1 : kPlaces, std::nullopt);
  Child<Label>("Image/Text")->SetText(fmt::format("请选择{}张牌", selectIndexs.size()));
  ShowPlaces();
  Child(kRows)->DestroyChildren();
  cards.clear();
  for (const std::string& text : Split(list, '|')) {
    const std::optional<int> code = ParseInt(text);
    if (code && !cards.contains(*code)) AddRow(*code);
  }
}

void SelectPanel::AddRow(int code) {
  const Ref<Node> row = Instantiate("table_features/side/select_card_item", Child(kRows));
  row->Add<SelectCardItem>()->SetData(code);
  cards[code] = row->Get<Toggle>();
}

void SelectPanel::ChooseCard(int code) {
  if (!cards.contains(code)) return;
  auto place = std::find(selectIndexs.begin(), selectIndexs.end(), std::nullopt);
  if (place == selectIndexs.end()) place = selectIndexs.begin();
  if (const auto replaced = std::exchange(*place, code)) cards.at(*replaced)->SetOnSilently(false);
  ShowPlaces();
}

void SelectPanel::DisChooseCard(int code) {
  for (std::optional<int>& place : selectIndexs) {
    if (place == code) place.reset();
  }
  ShowPlaces();
}

void SelectPanel::ShowPlaces() {
  for (size_t place = 0; place < kPlaces; ++place) {
    const bool exists = place < selectIndexs.size();
    Child(fmt::format("Image{}", place + 1))->SetActive(exists);
    const Ref<Image> card = Child<Image>(fmt::format("card{}", place + 1));
    const bool taken = exists && selectIndexs[place];
    card->SetActive(taken);
    if (taken) card->SetSprite(CardFace(std::to_string(*selectIndexs[place])));
  }
}

std::string SelectPanel::Choice() const {
  std::vector<std::string> codes;
  for (const std::optional<int>& code : selectIndexs) {
    if (!code) return "";
    codes.push_back(std::to_string(*code));
  }
  return Join(codes, "|");
}

}  // namespace quorvel
