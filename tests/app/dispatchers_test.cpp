#include <functional>
#include <set>

#include "clubs/message_manager_club.h"
#include "core/net/net_mngr.h"
#include "hall/message_manager_main.h"
#include "login/message_manager_login.h"
#include "support/client_test.h"
#include "table/routes/message_manager_game.h"

namespace quorvel {
namespace {

using testing::SizeIs;

using DispatchersTest = ClientTest;

// The routes that one dispatcher registers on its own.
std::set<std::string> RoutesOf(const std::function<void()>& addListen) {
  for (const std::string& route : NetMngr::Routes()) NetMngr::RemoveListener(route);
  addListen();
  const std::vector<std::string> routes = NetMngr::Routes();
  return {routes.begin(), routes.end()};
}

// A route that two dispatchers register ends in whichever registers last, which is then the only
// one that sees its replies.
TEST_F(DispatchersTest, EachRouteBelongsToOneDispatcher) {
  Start();
  const std::vector<std::string> registered = NetMngr::Routes();
  const std::set<std::string> table = RoutesOf(MessageManagerGame::MAddListen);
  const std::set<std::string> clubs = RoutesOf(MessageManagerClub::AddListen);
  const std::set<std::string> hall = RoutesOf(MessageManagerMain::AddListen);
  const std::set<std::string> login = RoutesOf(MessageManagerLogin::AddListen);
  EXPECT_THAT(table, SizeIs(101));
  EXPECT_THAT(clubs, SizeIs(40));
  EXPECT_THAT(hall, SizeIs(50));
  EXPECT_THAT(login, SizeIs(8));

  std::set<std::string> all;
  for (const std::set<std::string>* routes : {&table, &clubs, &hall, &login}) {
    for (const std::string& route : *routes) EXPECT_TRUE(all.insert(route).second) << route;
  }
  EXPECT_EQ(all, std::set<std::string>(registered.begin(), registered.end()));
  EXPECT_TRUE(all.contains("c/IsAgree") && hall.contains("c/IsAgree"));
  EXPECT_TRUE(hall.contains("g/QDIsAgreeJoinPai") && table.contains("<ToDealWith>"));
  MessageManagerGame::AddListen();
}

}  // namespace
}  // namespace quorvel
