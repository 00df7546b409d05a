#include "device/pictures/built_in_heads.h"
#include "device/pictures/game_tools.h"
#include "device/pictures/show_picture.h"
#include "engine/platform/platform.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "support/fake_web.h"
#include "support/screen_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

class PicturesTest : public ScreenTest {
 protected:
  void Answer(std::string_view piece, int width) {
    web.AnswerPicture(piece, Bitmap(width, width, {1, 2, 3, 255}));
    RunFrame();
  }

  FakeWeb web;
  Ref<Image> head = Show(R"(<Image size="96" sprite="common/avatar"/>)")->Get<Image>();
  Sprite placeholder = head->GetSprite();
};

TEST_F(PicturesTest, BuiltInIdsAreFoundAnywhereInAnAddress) {
  const std::pair<const char*, int> cases[] = {
      {"sys_head_01", 1}, {"https://a.example/sys_head_24.png", 24},
      {"sys_head_00", 0}, {"sys_head_25", 0},
      {"sys_head_5", 0},  {"sys_head_x1", 0},
      {"sys_head_", 0},   {"club_icon_12", 0}};
  for (const auto& [text, index] : cases) EXPECT_EQ(SystemHeads::ParseIndex(text), index) << text;
}

TEST_F(PicturesTest, EveryBuiltInPictureShowsWithoutADownload) {
  const Ref<Node> grid = Show(R"(
    <Plane><GridLayout name="Grid" cell="100 100" spacing="14" align="center">
      <Repeat count="48"><Image/></Repeat>
    </GridLayout></Plane>)")
                             ->Child("Grid");
  const auto cells = grid->GetAllInChildren<Image>();
  for (int index = 1; index <= 24; ++index) {
    const Ref<Image> avatar = cells[index - 1];
    const Ref<Image> icon = cells[index + 23];
    ShowPicture(avatar, SystemHeads::Id(index));
    ShowPicture(icon, "https://a.example/" + ClubHeads::Id(index) + ".png");
    EXPECT_EQ(avatar->GetSprite().Name(), fmt::format("img/syshead/sys_head_{:02}", index));
    EXPECT_EQ(icon->GetSprite().Name(), fmt::format("img/clubicon/club_icon_{:02}", index));
  }
  Shot("device/built_in_heads");
  EXPECT_THAT(web.urls, testing::IsEmpty());
}

TEST_F(PicturesTest, OnlyThePictureWantedLastIsShown) {
  ShowPicture(head, "https://a.example/old");
  ShowPicture(head, "https://a.example/new");
  ShowPicture(head, "https://a.example/new");
  RunFrame();
  EXPECT_THAT(web.Waiting(), ElementsAre("https://a.example/new"));
  head->SetActive(false);
  Answer("new", 20);
  ShowPicture(head, "https://a.example/new");
  EXPECT_EQ(head->GetSprite().Size().x, 20);

  // A screen keeps the last picture meanwhile; the next player's seat must not show the last
  // player's face.
  ShowPicture(head, "https://a.example/next");
  EXPECT_EQ(head->GetSprite().Size().x, 20);
  ShowPicture(head, "https://a.example/late", UntilArrival::Placeholder);
  EXPECT_EQ(head->GetSprite(), placeholder);
  head->SetSprite(ClubHeads::LoadSprite(3));
  Answer("late", 30);
  EXPECT_EQ(head->GetSprite(), ClubHeads::LoadSprite(3));

  ShowPicture(head, "https://a.example/gone");
  head->node->Destroy();
  Wait(0.1);
  EXPECT_THAT(web.Waiting(), testing::IsEmpty());
}

TEST_F(PicturesTest, ABadAnswerLeavesWhatTheGraphicShowedOrThePlaceholder) {
  const std::pair<std::string, int> answers[] = {
      {"missing", 404}, {"garbage", 200}, {"", 200}, {EncodePng(Bitmap(5000, 1)), 200}};
  for (const auto& [body, status] : answers) {
    ShowPicture(head, "https://a.example/head");
    web.Answer("head", body, status);
    Wait(0.1);
    EXPECT_EQ(head->GetSprite(), placeholder);
  }
  const Sprite builtIn = SystemHeads::LoadSprite(1);
  for (const UntilArrival until : {UntilArrival::KeepShown, UntilArrival::Placeholder}) {
    const Sprite expected = until == UntilArrival::KeepShown ? builtIn : placeholder;
    for (const char* address : {"", "file:///etc/passwd", "nonsense", "https://a.example/bad"}) {
      ShowPicture(head, "sys_head_01");
      ShowPicture(head, address, until);
      if (web.Waiting().size() == 1) web.Answer("bad", "garbage");
      Wait(0.1);
      EXPECT_EQ(head->GetSprite(), expected) << address;
    }
  }
  ShowPicture(head, "sys_head_01");
  ClearPicture(head);
  EXPECT_EQ(head->GetSprite(), placeholder);
}

TEST_F(PicturesTest, ARegionOfTheScreenCountsFromTheBottom) {
  Show(R"(<Image left="0" bottom="0" size="100 50" color="#FF0000"/>)");
  Sprite region;
  GameTools::PrintScreenTexture(head, 90, 40, 20, 20, [&](const Sprite& read) { region = read; });
  RunFrame();
  ASSERT_TRUE(region);
  EXPECT_EQ(region.texture->Pixels().At(5, 15), (Pixel{255, 0, 0, 255}));
  EXPECT_NE(region.texture->Pixels().At(5, 5), (Pixel{255, 0, 0, 255}));
}

class GameToolsTest : public ScreenTest {};

TEST_F(GameToolsTest, NamedChildrenSurviveAClearing) {
  const Ref<Node> list =
      Show(R"(<Node><Node name="MyMsg"/><Node/><Node name="PaiMsg"/><Node/></Node>)");
  GameTools::DetachAndDestroyChildren(list, {"MyMsg", "PaiMsg", "SysMsg"});
  EXPECT_THAT(list->Children(), ElementsAre(list->Child("MyMsg"), list->Child("PaiMsg")));
}

TEST_F(GameToolsTest, NoticeTypesAreNormalised) {
  const std::pair<const char*, const char*> cases[] = {{"null", ""},        {"1.0", "1"},
                                                       {R"("2.0")", "2"},   {R"(" +07")", "7"},
                                                       {R"("3.0")", "3.0"}, {R"("abc")", "abc"}};
  for (const auto& [json, code] : cases) {
    EXPECT_EQ(GameTools::NoticeTypeCode(Reply::Parse(json)), code) << json;
  }
}

TEST_F(GameToolsTest, ChineseJsonSurvivesALocalFile) {
  const Ref<Node> owner = Show("<Node/>");
  const std::string file = Platform::DataFolder() / "new/club.json";
  std::vector<std::string> names;
  const auto load = [&] {
    GameTools::LoadJson(
        owner, "file://" + file, [&](const Reply& map) { names.push_back(map.TextOr("name")); },
        true);
  };
  load();
  ASSERT_TRUE(GameTools::SaveJsonToLocal(file, Reply::Parse(R"({"name": "牌友会"})")));
  load();
  GameTools::SaveJsonToLocal(file, "{");
  load();
  EXPECT_THAT(names, ElementsAre("牌友会"));
  EXPECT_THAT(TakeComplaints(), ElementsAre("加载JSON失败：本地文件不存在", "JSON格式错误"));
  EXPECT_FALSE(GameTools::SaveFileToLocal(file + "/below", "x"));
  EXPECT_EQ(GameTools::ReadLocalText("FILE://" + file), "{");
}

}  // namespace
}  // namespace quorvel
