#pragma once

#include <gmock/gmock.h>

#include "practice_server/core/local_client.h"
#include "practice_server/table/tables.h"

namespace practice {

// A running six-seat room of demo's with blinds 5/10 and no bots, which demo and demo2 watch.
class TableFixture : public testing::Test {
 protected:
  TableFixture() {
    table.SetBots({});
    Enter(demo, room.id);
    Enter(other, room.id);
  }

  static bool Ok(const Json& reply) { return reply.at("success") == "1"; }

  static void Enter(LocalClient& client, const std::string& roomId) {
    ASSERT_TRUE(Ok(client.Call("g/VMDesktopPlayerEnterRequest", {roomId})));
    ASSERT_TRUE(Ok(client.Call("g/vmSendtoal")));
  }

  static Json Sit(LocalClient& client, int seat, int chips = 1000) {
    return client.Call("g/VMDesktopPlayerSitdownRequest", {seat, chips});
  }

  static Json AllIn(LocalClient& client) { return client.Call("g/VMJiaZhuGengzhu", {2, "-1"}); }

  // Lets time pass until the client gets that push anew.
  Json Await(LocalClient& client, const std::string& route) {
    size_t seen = client.inbox.size();
    for (Duration waited = 0s; waited < 5min; waited += 50ms) {
      world.clock.Advance(50ms);
      for (; seen < client.inbox.size(); ++seen) {
        if (client.inbox[seen].route == route) return client.inbox[seen].values;
      }
    }
    throw std::runtime_error("no " + route);
  }

  Json AwaitTurn(LocalClient& client, int seat) {
    while (true) {
      const Json turn = Await(client, "<VMSomeOneTurn>");
      if (turn["netID"] == std::to_string(seat)) return turn;
    }
  }

  World world;
  LocalClient demo{world, "demo"};
  LocalClient other{world, "demo2"};
  Room& room = world.rooms.Open({.name = "测试局",
                                 .owner = demo.user,
                                 .rules = {.smallBlind = 5, .seats = 6},
                                 .state = RoomState::kRunning});
  Table& table = world.Get<Tables>().Of(room.id);
};

}  // namespace practice
