#include "table/shell/record_rows.h"

#include <fmt/core.h>

#include "device/pictures/show_picture.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/ui/widgets.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

constexpr size_t kPlayerNameLength = 8;
constexpr size_t kViewerNameLength = 4;

std::string Shortened(std::string_view name, size_t length) {
  return TextLength(name) > length ? CutText(name, length) + ".." : std::string(name);
}

}  // namespace

QUORVEL_COMPONENT(PlayerItem);
QUORVEL_COMPONENT(ViewerItem);

void ShowStakeAndScore(const Ref<Node>& row, std::string_view stake, std::string_view score) {
  const int64_t won = ParseInt64(score).value_or(0);
  row->Child<Label>("dairu")->SetText(stake);
  row->Child<Label>("coinBg/coin")->SetText(won > 0 ? fmt::format("+{}", won) : score);
  // The badges' names are the wrong way round: a gain is red, and that one is called "loss".
  UiTextCompat::ApplySprite(row->Child<Image>("coinBg"), won > 0 ? "img/损失BG" : "img/盈利BG");
}

void PlayerItem::SetInfo(std::string_view name, std::string_view buyIn, std::string_view score) {
  Child<Label>("name")->SetText(Shortened(name, kPlayerNameLength));
  ShowStakeAndScore(node, buyIn, score);
}

void ViewerItem::SetInfo(std::string_view headUrl, std::string_view name) {
  ShowPicture(Child<SpriteGraphic>("head/mask/Head"), headUrl);
  Child<Label>("name")->SetText(Shortened(name, kViewerNameLength));
}

}  // namespace quorvel
