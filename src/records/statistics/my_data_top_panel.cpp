#include "records/statistics/my_data_top_panel.h"

#include "core/net/net_mngr.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "records/common/record_texts.h"
#include "records/common/reply_view.h"
#include "uikit/widgets/allin.h"

namespace quorvel {
namespace {

enum Tab { kMyDataTab, kOpponentsTab, kAllinTab, kHandGroupsTab };

constexpr const char* kBodies[] = {"MyData", "Opponents", "Allin", "HandGroups"};
constexpr const char* kDays[] = {"1", "7", "30"};

constexpr Ring kRings[] = {
    {"ruChi", "ruChi", "入池率"},
    {"victory", "victory", "入池胜率"},
    {"fanAdd", "fanAdd", "翻前加注"},
    {"againAdd", "againAdd", "再次加注"},
    {"persistentAdd", "persistentAdd", "持续加注"},
    {"tanPai", "tanPai", "摊牌率"},
};

// The opponent's wins are the user's losses.
ListRow OpponentRow(const Reply& opponent) {
  return CopyRow(ListRowType::OpponentRow, opponent,
                 {{"URL", "playerURL"},
                  {"Name", "playerName"},
                  {"ShouShu", "playerShuCount"},
                  {"Fail", "playerWinCount"},
                  {"Win", "playerFailCount"},
                  {"Score", "playerScore"}});
}

}  // namespace

QUORVEL_COMPONENT(MyDataTopPanel);

void MyDataTopPanel::OnCreate() {
  BindList("Opponents/List").Connect(this, &MyDataTopPanel::Reflash);
  OnTap("TitleBar/Back", &BasePlane::Close);
  topGroup = Child<ToggleGroup>("Tabs");
  middleGroup1 = Child<ToggleGroup>("MyData/Periods");
  middleGroup2 = Child<ToggleGroup>("Opponents/Periods");
  topGroup->onSelected.Connect(this, &MyDataTopPanel::TopShow);
  middleGroup1->onSelected.Connect(this, &MyDataTopPanel::MiddleShow1);
  middleGroup2->onSelected.Connect(this, &MyDataTopPanel::MiddleShow2);
}

// So that it opens on one day of the user's own figures again.
void MyDataTopPanel::OnRemoveComplete() {
  for (const Ref<ToggleGroup>& group : {topGroup, middleGroup1, middleGroup2}) group->Select(0);
}

void MyDataTopPanel::TopShow(int tab) {
  for (int i = 0; i < std::ssize(kBodies); ++i) Child(kBodies[i])->SetActive(i == tab);
  if (tab == kMyDataTab) AskForMyData();
  if (tab == kOpponentsTab) pager.Restart();
  if (tab == kAllinTab) NetMngr::Send("g/QDGetAllinInfo");
  if (tab == kHandGroupsTab) NetMngr::Send("g/QDGetPaiData");
}

void MyDataTopPanel::MiddleShow1(int period) {
  myDataType = kDays[period];
  AskForMyData();
}

void MyDataTopPanel::MiddleShow2(int period) {
  oppontentType = kDays[period];
  pager.Restart();
}

void MyDataTopPanel::AskForMyData() { NetMngr::Send("g/QDGetMyselfInfo", {myDataType}); }

bool MyDataTopPanel::AskForPage(int page) {
  return NetMngr::Send("g/QDGetOpponentInfo", {oppontentType, page, showPage});
}

void MyDataTopPanel::SetMyselfInfo(const Reply& reply) {
  ReplyView{Child("MyData/Rings"), reply}.Rings(kRings);
  const ReplyView figures{Child("MyData/Figures"), reply};
  figures.Text("jijin/Value", "excited");
  figures.Text("jushu/Value", "gameCount");
  figures.Text("shoushu/Value", "shuCount");
  figures.Text("zongdairu/Value", "totalDairu");
  figures.Text("danchangzuigaoyingli/Value", "theGameScoreMax");
  figures.Text("danshouzuigaoyingli/Value", "theShuScoreMax");
}

void MyDataTopPanel::SetGetOpponentInfo(const Reply& reply) {
  ShowPage(reply, "opponents", OpponentRow);
}

void MyDataTopPanel::SetAllinInfo(const Reply& reply) {
  Child<Label>("Allin/Total/iconText")->SetText(reply.TextOr("accumulate"));
  const int hands = reply.Int("allinShu").value_or(0);
  const auto showBar = [&](std::string_view name, std::string_view key, std::string_view tip,
                           std::string_view title) {
    const Ref<Allin> bar = Child("Allin/Bars")->Child<Allin>(name);
    bar->SetData(hands, reply.Int(key).value_or(0), tip, title);
    if (!reply.Int(key)) bar->Child<Label>("Count")->SetText(reply.TextOr(key));
  };
  const auto share = [&](std::string_view key) {
    return ShareText(reply.Int(key).value_or(0), hands);
  };
  showBar("shouShou", "allinShu", "Allin", "手数");
  showBar("win", "allinWin", share("allinWin"), "获胜");
  showBar("fail", "allinFail", share("allinFail"), "失利");
}

void MyDataTopPanel::SetPaiData(const Reply& reply) {
  const std::vector<Ref<Node>> rows = Child("HandGroups/PaiData")->Children();
  const std::vector<Reply> groups = reply.ListOrEmpty("PaiData");
  for (size_t i = 0; i < std::min(rows.size(), groups.size()); ++i) {
    const Reply& group = groups[i];
    const ReplyView view{rows[i], group};
    view.Write("Count", group.TextOr("count") + "(获胜" + group.TextOr("win") + ")");
    view.Write("Rate", PercentText(group.TextOr("winCount")));
    view.Score("Score", "score");
  }
}

}  // namespace quorvel
