#include "table_features/admin/player_info_popup.h"

#include "core/net/net_mngr.h"
#include "core/shell/static_data.h"
#include "device/pictures/show_picture.h"
#include "engine/base/numbers.h"
#include "engine/ui/label.h"
#include "table/game_ui_manager.h"
#include "table_features/admin/player_manage_list_popup.h"
#include "table_features/admin/player_manage_popup.h"

namespace quorvel {
namespace {

struct Statistic {
  const char* path;
  const char* key;
  bool isRatio;
};

constexpr Statistic kStatistics[] = {
    {"Item1/shoushu/Text", "shou", false},
    {"Item2/ruchilv/Text", "inPoolRate", true},
    {"Item3/ruchishenglv/Text", "inPoolWinRate", true},
    {"Item4/jijinshuliang/Text", "jijin", false},
    {"Item5/fanqianjiazhu/Text", "fanqian", true},
    {"Item6/zaicijiazhu/Text", "again", true},
    {"Item7/chixuxiazhu/Text", "continue", true},
    {"Item8/tanpailv/Text", "tanpai", true},
};

std::string FigureText(const Reply& player, const Statistic& statistic) {
  const std::string sent = player.TextOr(statistic.key, "--");
  const std::optional<float> ratio = statistic.isRatio ? ParseFloat(sent) : std::nullopt;
  return ratio ? NumberText(*ratio * 100) + "%" : sent;
}

}  // namespace

QUORVEL_COMPONENT(PlayerInfoPopup);

void PlayerInfoPopup::OnCreate() {
  OnTap("CloseBtn", &PlayerInfoPopup::Close);
  OnTap("playerManageBtn", &PlayerInfoPopup::Manage);
}

void PlayerInfoPopup::ShowView(std::string_view userId) {
  requested = userId;
  SetData({});
  NetMngr::Send("g/getRoomUserDetails", {ParseInt64(userId).value_or(0)});
  ShowView();
}

void PlayerInfoPopup::SetData(const Reply& player) {
  if (player.Has("id") && player.Text("id") != requested) return;
  id = player.TextOr("id");
  ReadFlags(player);
  ShowPicture(Child<SpriteGraphic>("PlayerHead"), player.TextOr("headUrl"));
  Child<Label>("name")->SetText(player.TextOr("nickname"));
  Child<Label>("State")->SetText(player.IsNull() ? "" : PlayerStateText(player.Is("State", "1")));
  const Ref<Node> figures = Child("Scroll View/Viewport/Content");
  for (const Statistic& statistic : kStatistics) {
    figures->Child<Label>(statistic.path)->SetText(FigureText(player, statistic));
  }
  const bool isAnother = !id.empty() && id != StaticData::ID;
  Child("playerManageBtn")->SetActive(isAnother && !player.Is("canShowManageBtn", "0"));
}

void PlayerInfoPopup::TakeFlags(const Reply& user) {
  if (user.Is("userId", id)) ReadFlags(user);
}

void PlayerInfoPopup::ReadFlags(const Reply& user) {
  noSit = user.Int("forbidSit") == 1;
  noEnter = user.Int("forbidEntry") == 1;
}

void PlayerInfoPopup::Manage() {
  GameUIManager::GetSingleton()->playerManagePopup->ShowView(noSit, noEnter, id);
}

}  // namespace quorvel
