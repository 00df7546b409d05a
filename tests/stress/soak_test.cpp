#include "core/shell/scenes/waitting.h"
#include "engine/base/strings.h"
#include "engine/scene/stage.h"
#include "engine/ui/widget.h"
#include "practice_server/core/world.h"
#include "stress/stress.h"
#include "support/table_test.h"
#include "table/game_ui_manager.h"

namespace quorvel {
namespace {

constexpr int kStack = 2000;
constexpr int kSeats[] = {0, 1, 3, 4, 6, 8};

class SoakTest : public TableTest, public testing::WithParamInterface<int> {
 protected:
  SoakTest() { World().random = practice::Random(ShardSeed(GetParam())); }

  static std::vector<int> PoolSizes() {
    std::vector<int> sizes;
    for (const char* pool : {"PaiPool", "PaiPool_Big", "ZhumaPool"}) {
      sizes.push_back(
          GameUIManager::GetSingleton()->Child("Paicontrol")->Child(pool)->ChildCount());
    }
    return sizes;
  }

  bool IsConnected() const { return !Waitting::_instance->IsActive(); }

  // No mask or popup is left over the table: its menu button takes a tap.
  bool TableIsFree() const {
    const Ref<Node> menu = Locate("/SystemBtn");
    if (!menu) return false;
    const Ref<Node> hit = HitTest(*Stage::Get().Root(), menu->CanvasRect().Center());
    return hit && hit->IsInside(menu);
  }

  // Mostly checks and calls, so that hands reach the showdown. A cut may come in between.
  void TakeTurnIfDue() {
    const Ref<Node> bar = GameUIManager::GetSingleton()->Child("mycontrol/myturn");
    if (!bar->IsActive() || !IsConnected()) return;
    // Folding where checking is free would ask first.
    const bool folds = dice.Below(6) == 0 && !bar->Child("kanpai")->IsActive();
    const char* wanted = folds ? "qipai" : "kanpai";
    for (const char* name : {wanted, "genzhu", "quanxia", "qipai"}) {
      if (bar->Child(name)->IsActive()) return TapAt(bar->Child(name)->CanvasRect().Center());
    }
  }

  void PlayHand(bool withCut) {
    Until([this] { return Dealer().CurrentHand() != nullptr; }, 60);
    const double start = Clock::Now();
    const double cutTime = start + dice.Between(0, 25);
    while (Dealer().CurrentHand()) {
      ASSERT_LT(Clock::Now(), start + 600) << "the hand does not end";
      if (withCut && Clock::Now() >= cutTime && std::exchange(withCut, false)) Cut();
      TakeTurnIfDue();
      Wait(0.2);
    }
    if (withCut) Cut();
  }

  void Cut() {
    CutLink();
    UntilPush("g/vmSendtoal", 10);
  }

  Dice dice{GetParam()};
};

TEST_P(SoakTest, AfterEveryHandTheScreenAgreesWithTheDealerThoughTheLinkIsCut) {
  EnterRoom({.smallBlind = 5, .seats = 9, .minutes = 30'000},
            {{1, kStack}, {3, kStack}, {4, kStack}, {6, kStack}, {8, kStack}});
  const std::vector<int> full = PoolSizes();
  SitDown(0, kStack);

  const int hands = IsLongRun() ? 250 : 2;
  const int handsPerCut = IsLongRun() ? 10 : 2;
  int compared = 0;
  for (int hand = 0; hand < hands; ++hand) {
    SCOPED_TRACE(fmt::format("hand {}, seed {}", hand, StressSeed()));
    ASSERT_NO_FATAL_FAILURE(PlayHand(hand % handsPerCut == 0));
    Wait(0.7);
    // After a cut at the very end, the next hand may have begun.
    if (Dealer().CurrentHand()) continue;
    ++compared;
    ASSERT_TRUE(TableIsFree()) << Join(VisibleTexts(), " | ");
    ASSERT_EQ(PoolSizes(), full);
    for (const int seat : kSeats) {
      ASSERT_EQ(TextAt(SeatPart(seat, "others/Gold")), std::to_string(Dealer().ChipsAt(seat)));
      // So that nobody goes broke.
      if (Dealer().ChipsAt(seat) < kStack / 2) Dealer().SetChips(seat, kStack);
    }
    ASSERT_THAT(TakeComplaints(), testing::IsEmpty());
    server.TakeSent();
  }
  EXPECT_GE(compared, hands - hands / handsPerCut);
}

INSTANTIATE_TEST_SUITE_P(Shard, SoakTest, testing::Range(0, 4));

}  // namespace
}  // namespace quorvel
