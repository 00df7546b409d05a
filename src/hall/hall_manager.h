#pragma once

#include <functional>
#include <vector>

#include "core/shell/scenes/feature.h"
#include "engine/scene/component.h"

namespace quorvel {

class AboutOurTopPanel;
class AddFriendInfoTopPanel;
class AddFriendTopPanel;
class AgreementTopPanel;
class CreateGamePopup;
class FriendDetailTopPanel;
class FriendTopPanel;
class HallBottomPanel;
class KuaisupaijuPanel;
class MyDataTopPanel;
class MyMsgTopPanel;
class MyPaiPuTopPanel;
class NameTopPanel;
class NoticeContentTopPanel;
class NoticeListBottomPanel;
class NoticeListContentTopPanel;
class OddsPopup;
class PaiMsgTopPanel;
class PersonalCenterBottomPanel;
class PersonalInfoTopPanel;
class PlaneManager;
class ScreenMatch;
class RechargePayPopup;
class ScoreBottomPanel;
class ScoreDetailTopPanel;
class SelectPayPopup;
class SelectPhotoPopup;
class SelectSexPopup;
class ServicesTopPanel;
class SettingTopPanel;
class ShopDiamondTopPanel;
class ShopGoldTopPanel;
class SignatureTopPanel;
class TheGamePaiRecordTopPanel;
class TheGamePaiTopPanel;
class ToggleGroup;

// What the sheet of built-in pictures picks for: the user's avatar, or the icon of a club form.
struct HeadPicker {
  enum Mode { Player, ClubCreate, ClubEdit };
};

// The root of the scene "Main": holds the hall's screens and its navigator, and works the tabs.
class HallManager : public Component {
 public:
  // Empty in the other scenes.
  static Ref<HallManager> GetSingleton() { return singleton; }
  // Before the hall is entered: has its template read and the pictures of its first page, of its
  // bottom bar and of a table's first frame copied to the window while the loop is idle.
  static void PrepareAhead();

  // Slides up the built-in pictures; `mode` is a HeadPicker::Mode.
  void OpenSystemHeadPicker(int mode);

  static inline Ref<HallManager> singleton;

  // The higher folders, which app/ connects. The records, the personal centre and the shops, in
  // that order, put their screens and routes here.
  static inline std::vector<Feature<HallManager>> features;
  // The tab of the clubs, whose root shares this node.
  static inline std::function<void()> showClubsTab;
  // What the table leaves in StaticData: a game whose time ran out, and the club it was played in.
  static inline std::function<void(HallManager& hall)> openFinishedGame;
  static inline std::function<void(HallManager& hall)> reopenClub;
  static inline std::function<void(HallManager& hall, int mode)> openHeadPicker;

  // The game list, quick entry and game creation.
  Ref<HallBottomPanel> hallBottomPanel;
  Ref<KuaisupaijuPanel> kuaisupaijuPanel;
  Ref<CreateGamePopup> createGamePopup;
  Ref<ScreenMatch> screenMatch;  // the game list's filter

  // Records, messages and friends.
  Ref<NoticeListBottomPanel> noticeListBottomPanel;
  Ref<ScoreBottomPanel> scoreBottomPanel;
  Ref<ScoreDetailTopPanel> scoreDetailTopPanel;
  Ref<TheGamePaiRecordTopPanel> theGamePaiRecordTopPanel;
  Ref<TheGamePaiTopPanel> theGamePaiTopPanel;
  Ref<FriendDetailTopPanel> friendDetailTopPanel;
  Ref<FriendTopPanel> friendTopPanel;
  Ref<MyDataTopPanel> myDataTopPanel;
  Ref<MyPaiPuTopPanel> myPaiPuTopPanel;
  Ref<AddFriendTopPanel> addFriendTopPanel;
  Ref<AddFriendInfoTopPanel> addFriendInfoTopPanel;
  Ref<NoticeListContentTopPanel> noticeListContentTopPanel;
  Ref<NoticeContentTopPanel> noticeContentTopPanel;
  Ref<MyMsgTopPanel> myMsgTopPanel;
  Ref<PaiMsgTopPanel> paiMsgTopPanel;
  Ref<OddsPopup> oddsPopup;

  // The personal centre.
  Ref<PersonalCenterBottomPanel> personalCenterBottomPanel;
  Ref<AboutOurTopPanel> aboutOurTopPanel;
  Ref<SettingTopPanel> settingTopPanel;
  Ref<ServicesTopPanel> servicesTopPanel;
  Ref<SignatureTopPanel> signatureTopPanel;
  Ref<NameTopPanel> nameTopPanel;
  Ref<PersonalInfoTopPanel> personalInfoTopPanel;
  Ref<AgreementTopPanel> agreementTopPanel;
  Ref<SelectPhotoPopup> selectPhotoPopup;
  Ref<SelectSexPopup> selectSexPopup;

  // Shops and payments.
  Ref<ShopGoldTopPanel> shopGoldTopPanel;
  Ref<ShopDiamondTopPanel> shopDiamondTopPanel;
  Ref<SelectPayPopup> selectPayPopup;
  Ref<RechargePayPopup> rechargePayPopup;

  Ref<Node> containerBottom;
  Ref<Node> containerTop;
  Ref<Node> containerPopup;
  Ref<PlaneManager> planeManager;
  Ref<ToggleGroup> bottomToggleGroup;

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShowTab(int tab);

  void FindGameScreens();
};

}  // namespace quorvel
