#include "stress/mutation.h"

#include "core/net/net_mngr.h"
#include "core/shell/static_data.h"
#include "engine/base/resources.h"
#include "engine/base/strings.h"
#include "engine/scene/stage.h"
#include "stress/stress.h"
#include "support/table_test.h"

namespace quorvel {
namespace {

using testing::Each;
using testing::HasSubstr;

// replies.jsonl holds a sound reply for each route, one envelope a line.
std::vector<Reply> Samples() {
  std::vector<Reply> samples;
  const std::string lines = ReadFile(AssetsFolder().parent_path() / "replies.jsonl").value();
  for (const std::string& line : SplitNonEmpty(lines, '\n')) samples.push_back(Reply::Parse(line));
  return samples;
}

class MutationTest : public TableTest, public testing::WithParamInterface<std::string> {
 protected:
  // Some messages lead elsewhere, and the next one is meant for this scene again.
  void ReturnToScene() {
    if (Stage::Get().SceneName() == GetParam()) return;
    if (GetParam() != "Game") return EnterScene(GetParam());
    if (!roomId.empty()) {
      EnterScene("Main");
      return EnterRoom(std::string(roomId));
    }
    EnterRoom({.smallBlind = 5, .seats = 6, .insurance = true}, {{1, 1000}, {3, 1000}});
    SitDown(0, 1000);
    UntilOwnTurn();
  }

  void ExpectAGoodMessageStillWorks() {
    StaticData::MyMessage = "";
    Receive("<QDGetRealTimeMessage>", R"({"count":77})");
    EXPECT_EQ(StaticData::MyMessage, "77");
  }

  Dice dice;
};

TEST_P(MutationTest, NoSpoiltReplyHarmsTheClient) {
  constexpr int kTriesInAShortRun = 4;
  for (const Reply& sample : Samples()) {
    const std::string route = sample.Text("m");
    const std::vector<std::string> mutations = Mutations(sample["a"].ToJson());
    const int tries = IsLongRun() ? static_cast<int>(mutations.size()) : kTriesInAShortRun;
    for (int i = 0; i < tries; ++i) {
      const std::string& json = IsLongRun() ? mutations[i] : dice.Pick(mutations);
      ReturnToScene();
      Receive(route, json);
      Wait(0.05);
      // A routine may end on something missing; any other failure is a fault.
      ASSERT_THAT(TakeErrors(), Each(HasSubstr("不存在")))
          << "seed " << StressSeed() << ", " << route << " " << CutText(json, 600);
    }
    ExpectAGoodMessageStillWorks();
    server.TakeSent();
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, MutationTest, testing::Values("Login", "Main", "Game"),
                         [](const auto& scene) { return scene.param; });

using SamplesTest = ClientTest;

TEST_F(SamplesTest, EveryRegisteredRouteHasOne) {
  Start();
  std::set<std::string> sampled;
  for (const Reply& sample : Samples()) sampled.insert(sample.Text("m"));
  for (const std::string& route : NetMngr::Routes()) EXPECT_TRUE(sampled.contains(route)) << route;
}

}  // namespace
}  // namespace quorvel
