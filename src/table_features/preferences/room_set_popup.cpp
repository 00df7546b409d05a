#include "table_features/preferences/room_set_popup.h"

#include <fmt/core.h>

#include "core/shell/static_data.h"
#include "device/pictures/table_felt.h"
#include "engine/platform/platform.h"
#include "engine/ui/widgets.h"
#include "table/game_ui_manager.h"
#include "table/model/game_manager.h"
#include "table/model/preset_kinds.h"

namespace quorvel {
namespace {

constexpr std::string_view kFelts = "bg1/desk";
constexpr std::string_view kDecks = "bg3/card";
constexpr std::string_view kKinds = "bg2/Content";

void SetPreset(int slot, std::string code) {
  Platform::Preferences().SetString(fmt::format("AddZhu{}", slot), code);
  Platform::Preferences().SetString(fmt::format("typeText{}", slot), PresetCaption(code));
  GameManager::GetSingleton()->betRatio.at(slot) = std::move(code);
}

}  // namespace

QUORVEL_COMPONENT(RoomSetPopup);

void RoomSetPopup::OnCreate() {
  OnTap("CloseBtn", &RoomSetPopup::Close);
  BindChoices(kFelts, &RoomSetPopup::ChooseDesk);
  BindChoices(kDecks, &RoomSetPopup::ChooseCard);
  BindChoices(kKinds, &RoomSetPopup::ChooseKind);
  BindSound();

  for (int kind = 0; kind < std::ssize(kPresetKinds); ++kind) {
    Child(kKinds)->ChildAt(kind)->Child<Label>("Text")->SetText(kPresetKinds[kind].caption);
  }
  addToggles = Child<ToggleGroup>("bg2");
  addToggles->SelectSilently(0);
  addToggles->onSelected.Connect(this, [this](int) { ShowPresets(); });
  ShowPresets();

  ChooseDesk(TableFelt::Chosen());
  ChooseCard(Platform::Preferences().GetInt("cardsNum"));
}

void RoomSetPopup::BindChoices(std::string_view path, void (RoomSetPopup::*choose)(int)) {
  for (const Ref<Node>& button : Child(path)->Children()) {
    button->Get<Button>()->onClick.Connect(
        this, [this, choose, choice = button->SiblingIndex()] { (this->*choose)(choice); });
  }
}

// Gives the choice that was marked.
int RoomSetPopup::Mark(std::string_view path, int choice) {
  const Ref<Node> buttons = Child(path);
  if (!buttons->ChildAt(choice)) choice = 0;
  for (const Ref<Node>& button : buttons->Children()) {
    button->Child("Mark")->SetActive(button->SiblingIndex() == choice);
  }
  return choice;
}

void RoomSetPopup::ChooseDesk(int deskNum) {
  deskNum = Mark(kFelts, deskNum);
  GameUIManager::GetSingleton()->Child<Image>("bg")->SetSprite(TableFelt::Picture(deskNum));
  TableFelt::Choose(deskNum);
}

void RoomSetPopup::ChooseCard(int cardNum) {
  cardNum = Mark(kDecks, cardNum);
  StaticData::cardPath = fmt::format("pai/{}/poker_", cardNum + 1);
  Platform::Preferences().SetInt("cardsNum", cardNum);
}

void RoomSetPopup::BindSound() {
  StaticData::isMusic = Platform::Preferences().GetInt("isMusic", StaticData::isMusic) == 1;
  const Ref<Toggle> musicToggle = Child<Toggle>("musicTog");
  musicToggle->SetOnSilently(StaticData::isMusic);
  musicToggle->onChanged.Connect(this, [](bool on) {
    StaticData::isMusic = on;
    Platform::Preferences().SetInt("isMusic", on ? 1 : 0);
  });
}

// A kind that another slot holds swaps places with the selected slot's.
void RoomSetPopup::ChooseKind(int kind) {
  const Ref<GameManager> model = GameManager::GetSingleton();
  const int slot = addToggles->SelectedIndex();
  const std::string code(kPresetKinds.at(kind).code);
  if (const int other = model->ChangeString(code); other != GameManager::kNoPreset) {
    SetPreset(other, model->betRatio.at(slot));
  }
  SetPreset(slot, code);
  ShowPresets();
}

void RoomSetPopup::ShowPresets() {
  const std::vector<Ref<Toggle>> slots = addToggles->Toggles();
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    const std::string& code = GameManager::GetSingleton()->betRatio.at(slot);
    slots[slot]->Child<Label>("Label")->SetText(PresetCaption(code));
    if (!slots[slot]->IsOn()) continue;
    const auto kind = std::ranges::find(kPresetKinds, code, &PresetKind::code);
    Mark(kKinds, static_cast<int>(kind - kPresetKinds.begin()));
  }
}

}  // namespace quorvel
