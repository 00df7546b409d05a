#include "app/client.h"

#include "clubs/club_manager.h"
#include "clubs/main/club_panel.h"
#include "clubs/message_manager_club.h"
#include "core/net/net_mngr.h"
#include "core/shell/http/net_fetch.h"
#include "core/shell/login_session.h"
#include "core/shell/planes/plane_manager.h"
#include "core/shell/scenes/first.h"
#include "core/shell/scenes/waitting.h"
#include "core/shell/static_data.h"
#include "core/shell/static_function.h"
#include "device/location/get_gps.h"
#include "device/status/show_bar.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/scene/stage.h"
#include "engine/template/blueprint.h"
#include "engine/template/template.h"
#include "hall/create/create_game_popup.h"
#include "hall/hall_manager.h"
#include "hall/message_manager_main.h"
#include "login/message_manager_login.h"
#include "personal/personal_screens.h"
#include "personal/profile/name_top_panel.h"
#include "records/messages/pai_msg_top_panel.h"
#include "records/record_screens.h"
#include "table/game_ui_manager.h"
#include "table/routes/message_manager_game.h"
#include "table/shell/feature_panels.h"
#include "table_features/admin/manager_set_popup.h"
#include "table_features/admin/match_info_popup.h"
#include "table_features/admin/player_info_popup.h"
#include "table_features/guess/guess_hand_popup.h"
#include "table_features/guess/guess_record_panel.h"
#include "table_features/insurance/insurance_rule_popup.h"
#include "table_features/preferences/room_set_popup.h"
#include "table_features/review/game_review_panel.h"
#include "table_features/review/hand_pai_pu_entry_ui.h"
#include "table_features/share/game_share_popup.h"
#include "table_features/table_features.h"

namespace quorvel {
namespace {

void DefineScene(const char* name, const char* templatePath) {
  Stage::Get().DefineScene(name, [templatePath](const Ref<Node>& parent) {
    try {
      Instantiate(templatePath, parent);
    } catch (const BadFile& mistake) {
      Engine::Get().Abort(mistake.what());
    }
  });
}

// `run` owns the connections, which end when the stage does.
void ConnectDevice(const Ref<Node>& run) {
  run->AddChild("GetGPS")->Add<GetGPS>();
  First::onPrepareDisplay.Connect(
      run, [] { ShowBar::SetStatusBarState(ShowBar::States::TranslucentOverContent); });
  LoginSession::sharedPosition = []() -> std::optional<Coordinates> {
    if (!GetGPS::HasGpsConsent() || !GetGPS::instance) return std::nullopt;
    return Coordinates{.longitude = GetGPS::instance->GetLongitude(),
                       .latitude = GetGPS::instance->GetLatitude()};
  };
}

void ConnectNetwork(const Ref<Node>& run) {
  run->Add<MessageManagerLogin>();
  const Ref<MessageManagerGame> table = run->Add<MessageManagerGame>();
  MessageManagerGame::onAddListen.Connect(run, [] { MessageManagerClub::AddListen(); });
  MessageManagerGame::onAddListen.Connect(run, [] { MessageManagerMain::AddListen(); });
  MessageManagerGame::onAddListen.Connect(run, [] { MessageManagerLogin::AddListen(); });
  StaticFunction::onEnterLogin.Connect(run, [table] {
    table->ForgetAccount();
    MessageManagerMain::ForgetAccount();
    MessageManagerGame::AddListen();
  });
  NetMngr::onNetDown.Connect(run, [table] {
    if (StaticData::selectScene == kNoScene) return;
    if (StaticData::selectScene == kLoginScene) return Waitting::SafeShow(Waitting::kReconnecting);
    table->SetNetDown();
  });
  NetMngr::onNetConnected.Connect(run, [] {
    if (StaticData::selectScene == kLoginScene) Waitting::SafeHide();
  });
}

Ref<GameUIManager> Table() { return GameUIManager::GetSingleton(); }

// Where a folder reaches a screen in a folder above it.
void ConnectScreens() {
  PlaneManager::closeClubScreen = ClubManager::CloseClubScreen;
  CreateGamePopup::openClubId = ClubManager::CurrentClubId;
  CreateGamePopup::onClubTableCreated = [] { ClubManager::clubManager->clubPanel->ExpectReturn(); };
  HallManager::showClubsTab = ClubManager::ShowClubsTab;
  HallManager::reopenClub = ClubManager::ReopenClub;
  HallManager::openFinishedGame = OpenFinishedGame;
  HallManager::openHeadPicker = OpenSystemHeadPicker;
  MessageManagerMain::onRenamePrice = [](std::string_view price) {
    HallManager::singleton->nameTopPanel->SetData(price, std::to_string(StaticData::diamond));
  };
  MessageManagerMain::onExtensionPrices = [](std::string_view prices) {
    if (Table()) Table()->managerSetPopup->SetData(prices);
  };
  PaiMsgTopPanel::ofTable = [] { return Table()->paiMsgTopPanel; };

  FeaturePanels::showPlayer = [](std::string_view userId) {
    Table()->playerInfoPopup->ShowView(userId);
  };
  FeaturePanels::showMatchInfo = [] { Table()->matchInfoPopup->ShowView(); };
  FeaturePanels::showRoomSettings = [] { Table()->roomSetPopup->ShowView(); };
  FeaturePanels::showInsuranceRules = [] { Table()->insuranceRulePopup->ShowView(); };
  FeaturePanels::share = [] { Table()->gameSharePopup->ShowView(); };
  FeaturePanels::review = [] { Table()->gameReviewPanel->Open(); };
  FeaturePanels::guess = [] { Table()->guessHandPopup->Open(); };
  FeaturePanels::guessRecord = [] { Table()->guessRecordPanel->Open(); };
  FeaturePanels::hideReviewOffer = HandPaiPuEntryUi::Hide;
  FeaturePanels::offerReview = ShowHandPaiPuEntry;
  FeaturePanels::chooseInsuranceRules = ChooseInsuranceRules;
}

}  // namespace

void ConnectFeatures() {
  HallManager::features = {
      {FindRecordScreens, RecordRoutes},
      {FindPersonalScreens, PersonalRoutes},
      {FindShopScreens, ShopRoutes},
  };
  GameUIManager::features = {
      {FindInsurancePanels, InsuranceRoutes},
      {FindReviewAndGuessPanels, ReviewRoutes},
      {nullptr, GuessRoutes},
      {FindAdminPanels, AdminRoutes},
      {FindSidePanels},
      {FindShopScreens},
  };
  ConnectScreens();
}

void StartClient() {
  DefineScene("First", "core/shell/first");
  DefineScene("Login", "login/login");
  DefineScene("Main", "hall/main");
  DefineScene("Game", "table/game");

  const Ref<Node> run = Stage::Get().PersistentLayer()->AddChild("Client");
  ConnectFeatures();
  ConnectDevice(run);
  ConnectNetwork(run);
  Stage::Get().LoadScene("First");
  // Signing in leaves the loop idle for a while: the hall and the table are read meanwhile, and the
  // libraries for the hall's pictures and the first sound are opened. Even the list of what to read
  // waits for the first frame, since each picture's size is read from its file.
  Engine& engine = Engine::Get();
  engine.DoAhead([&engine] {
    NetFetch::PrepareAhead();
    Platform::Speaker().PrepareAhead();
    HallManager::PrepareAhead();
    engine.DoAhead([] { LoadBlueprint("table/game"); });
  });
}

}  // namespace quorvel
