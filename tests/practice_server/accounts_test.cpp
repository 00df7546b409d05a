#include <gmock/gmock.h>

#include "practice_server/core/local_client.h"

namespace practice {
namespace {

Json LogIn(LocalClient& client, const Json& name, const Json& password) {
  return client.Call("a/QDLogin", {name, password, "1", "0", "0"});
}

TEST(ServerLogin, ARegisteredUserLogsInByIdOrAccount) {
  World world;
  LocalClient client(world);
  EXPECT_EQ(client.Call("a/QDCheckVersion", {"1.0", 0})["success"], "2");
  EXPECT_EQ(client.Call("a/QDCheckVersion", {"0.9", 0})["success"], "1");
  for (const char* taken : {"demo", "100002", "200002", " "}) {
    EXPECT_EQ(client.Call("a/QDRegister", {taken, "secret"})["success"], "0") << taken;
  }
  EXPECT_EQ(client.Call("a/QDRegister", {"新人", "short"})["success"], "0");
  const Json id = client.Call("a/QDRegister", {"新人", "secret"})["id"];

  EXPECT_EQ(LogIn(client, id, "123456")["success"], "0");
  EXPECT_EQ(client.Call("g/QDGetPlayerInfo")["success"], "0");
  EXPECT_EQ(LogIn(client, id, "secret")["success"], "1");
  EXPECT_EQ(LogIn(client, "新人", "secret")["id"], id);
  EXPECT_EQ(client.Last("<quitToLogin>"), nullptr);
  EXPECT_EQ(client.Call("a/quitLogin")["success"], "1");
  EXPECT_EQ(client.Call("g/QDGetPlayerInfo")["success"], "0");
}

TEST(ServerLogin, NoPasswordOpensNothing) {
  World world;
  LocalClient client(world);
  for (const char* name : {"guest", "100101", ""}) {
    EXPECT_EQ(LogIn(client, name, "")["success"], "0") << name;
  }
}

TEST(ServerLogin, ASecondLoginSendsTheFirstAway) {
  World world;
  auto first = std::make_unique<LocalClient>(world, "demo");
  LocalClient second(world);
  LogIn(second, "demo", "123456");
  EXPECT_EQ(first->Last("<quitToLogin>")["type"], "0");
  EXPECT_EQ(first->Call("g/QDGetPlayerInfo")["success"], "0");

  first.reset();
  EXPECT_TRUE(world.users.Get("100001").IsOnline());
}

TEST(ServerLogin, BrowserSignInLeadsToAnAccountThatThenSetsItsPassword) {
  World world;
  const std::string state(32, 'a');
  const auto answer = [&](const char* text) {
    world.web.Serve({"/oauth2/google/finish", {{"state", state}, {"answer", text}}});
  };
  const auto poll = [&] {
    return Json::parse(world.web.Serve({"/oauth2/google/poll", {{"state", state}}}).body);
  };
  EXPECT_EQ(world.web.Serve({"/oauth2/google/start", {{"state", "\"><b>"}}}).status, 404);
  EXPECT_EQ(poll()["done"], false);
  answer("deny");
  EXPECT_EQ(poll(), (Json{{"done", true}, {"success", "0"}, {"message", "已取消授权"}}));
  answer("allow");
  Json granted = poll();
  EXPECT_EQ(poll()["done"], false);

  LocalClient client(world);
  EXPECT_EQ(LogIn(client, "demo", granted["pwd"])["success"], "0");
  EXPECT_EQ(LogIn(client, granted["account"], granted["pwd"])["hasPassword"], "0");
  EXPECT_EQ(client.Call("g/QDSetPassword", {"first1", ""})["success"], "1");
  EXPECT_EQ(client.Call("g/QDSetPassword", {"second", ""})["success"], "0");
  EXPECT_EQ(client.Call("g/QDSetPassword", {"second", "first1"})["success"], "1");
  EXPECT_EQ(LogIn(client, granted["account"], "first1")["success"], "0");
  EXPECT_EQ(LogIn(client, granted["account"], "second")["hasPassword"], "1");
}

TEST(ServerProfile, EditsShowInTheRecordAndOnlyAGoodRenameIsCharged) {
  World world;
  LocalClient demo(world, "demo");
  demo.user->diamonds = 0;
  EXPECT_EQ(demo.Call("g/QDModifierName", {"首次免费"})["success"], "1");
  demo.user->diamonds = std::stoi(demo.Call("g/QDGetUpdatePar", {"3"}).value("par", "")) + 1;
  EXPECT_EQ(demo.Call("g/QDModifierName", {"北城以北"})["success"], "0");
  EXPECT_EQ(demo.Call("g/QDModifierName", {"一二三四五六七八九十甲乙"})["success"], "1");
  EXPECT_EQ(demo.Call("g/QDModifierName", {"再改"})["message"], "钻石不足");
  demo.Call("g/QDModifierSex", {"0"});
  demo.Call("g/QDModifierSignature", {"你好"});
  demo.Call("g/QDUpdateHead", {"sys_head_07"});
  EXPECT_EQ(demo.Call("g/QDUpdateHead", {"sys_head_25"})["success"], "0");

  Json record = demo.Call("g/QDGetPlayerInfo");
  EXPECT_EQ(record["playerName"], "一二三四五六七八九十甲乙");
  EXPECT_EQ(record["playerSex"], "0");
  EXPECT_EQ(record["playerSignature"], "你好");
  EXPECT_EQ(record["playerURL"], "sys_head_07");
  EXPECT_EQ(record["playerDiamond"], "1");
}

}  // namespace
}  // namespace practice
