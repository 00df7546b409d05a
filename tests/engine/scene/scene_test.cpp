/*
 * Runs small scenes on a clock that the tests move, and checks when hooks, routines, tweens and
 * timers run, what ends them, and when the loop draws or sleeps. Witness writes what happens to it
 * into the shared list heard, which a test takes and compares in order, leaving it empty for the
 * next part. Ticker counts frames and fixed steps, and Countdown asks for more of them until its
 * counters run out. Time passes only through calls such as Wait, RunFrame and Step, so the
 * expected counts and seconds are exact.
 */
#include <fstream>
#include <limits>

#include "engine/anim/tween.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "engine/ui/widgets.h"
#include "support/screen_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// What the time to the next wake comes to when nothing is due: an infinite wake time less the
// present one is still infinite.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Shared by the whole file and outliving each test, so the SceneTest constructor has to clear it.
std::vector<std::string> heard;

// Hands over the list and leaves an empty one, so that each expectation covers only what happened
// since the last.
std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

class Witness : public Component {
 public:
  // Notes before it waits: Count(2) is heard at 0 and 1 seconds and ends at 2. The string lives in
  // the coroutine's frame and is read again after each wait.
  Routine Count(int steps) {
    const auto local = std::make_shared<std::string>("step");
    for (int i = 0; i < steps; ++i) {
      Note(*local);
      co_await Seconds(1);
    }
  }

  // Fails a second after it starts, once the inner routine is done, by calling through a Ref that
  // holds no node. A routine stopped during that second never gets as far as failing.
  Routine CountThenFail() {
    co_await Count(1);
    Ref<Node>()->SetActive(true);
    Note("unreached");
  }

 private:
  void Note(const std::string& what) { heard.push_back(node->Name() + " " + what); }
  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  void OnShown() override { Note("shown"); }
  void OnHidden() override { Note("hidden"); }
  void OnDestroy() override { Note("destroy"); }
};
QUORVEL_COMPONENT(Witness);

class Ticker : public Component {
 public:
  int frames = 0;
  int steps = 0;

 private:
  void OnFrame() override { ++frames; }
  void OnFixedStep() override { ++steps; }
};

// Wants frames, or steps, while it counts down.
class Countdown : public Component {
 public:
  int framesLeft = 0;
  int stepsLeft = 0;

 private:
  // Asks for another frame only while some are left. From 3, the first two calls ask and the
  // third, which reaches 0, does not.
  void OnFrame() override {
    if (framesLeft > 0 && --framesLeft > 0) WantFrames();
  }
  // Asks to be woken one fixed step ahead rather than for a frame, so that the loop may sleep in
  // between.
  void OnFixedStep() override {
    if (stepsLeft > 0 && --stepsLeft > 0) WakeIn(Clock::kFixedStep);
  }
};

class SceneTest : public ScreenTest {
 protected:
  SceneTest() { heard.clear(); }

  // Gives a shown witness named w, with the hooks of its creation already dropped from the list.
  Ref<Witness> ShowWitness() {
    const Ref<Witness> witness = Show(R"(<Node><Witness name="w"/></Node>)")->Child<Witness>("w");
    heard.clear();
    return witness;
  }
};

TEST_F(SceneTest, HooksRunParentsFirstAndStartWaitsForActivation) {
  // b starts inactive, so it is created with the others but neither shown nor started.
  const Ref<Node> a = Show(R"(
    <Witness name="a"><Witness name="b" active="false"/><Witness name="c"/></Witness>)");
  EXPECT_THAT(TakeHeard(), ElementsAre("a create", "b create", "c create", "a shown", "c shown",
                                       "a start", "c start"));
  a->SetActive(false);
  // Activating b under a hidden parent calls no hook; b is shown only when a is. Then b alone
  // starts, for a and c did so before and a component starts once.
  a->Child("b")->SetActive(true);
  RunFrame();
  EXPECT_THAT(TakeHeard(), ElementsAre("a hidden", "c hidden"));
  a->SetActive(true);
  RunFrame();
  EXPECT_THAT(TakeHeard(), ElementsAre("a shown", "b shown", "c shown", "b start"));

  a->Child("b")->Destroy();
  // Here only the component goes, not its node, and it is hidden before it is destroyed just as b
  // is.
  a->Child("c")->Get<Witness>()->Destroy();
  RestartEngine();
  EXPECT_THAT(TakeHeard(), ElementsAre("b hidden", "b destroy", "c hidden", "c destroy", "a hidden",
                                       "a destroy"));
}

TEST_F(SceneTest, FrameAndFixedHooksRunOnlyWhileActive) {
  const Ref<Ticker> ticker = Show("<Node/>")->Add<Ticker>();
  Wait(1);
  ticker->SetActive(false);
  Wait(1);
  // A second holds 60 frames but 50 fixed steps of 0.02 seconds; the second spent inactive adds to
  // neither.
  EXPECT_EQ(ticker->frames, 60);
  EXPECT_EQ(ticker->steps, 50);
}

TEST_F(SceneTest, AHandlerMayDestroyItsOwnNodeOrThrow) {
  const Ref<Node> root = Show(R"(<Node><PrimaryButton name="b" text="走"/></Node>)");
  const Ref<Button> button = root->Child<Button>("b");
  button->onClick.Connect(root, [] { throw std::runtime_error("first listener"); });
  // The closure reads its word after destroying the node that owns the connection, so it must
  // outlive that call. Forty characters are too long for the usual in-place string storage, so the
  // word has heap memory that would be freed with the closure.
  button->onClick.Connect(button, [button, word = std::string(40, 'x')] {
    button->node->Destroy();
    heard.push_back(word.substr(39));
  });
  button->onClick.Connect(button, [] { heard.push_back("owner is gone"); });
  Tap("走");

  EXPECT_THAT(TakeHeard(), ElementsAre("x"));
  EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("first listener")));
  EXPECT_EQ(root->ChildCount(), 0);
  EXPECT_THROW(button->SetActive(true), MissingObject);
}

TEST_F(SceneTest, ARoutineEndsWhenItsOwnerIsHiddenOrDestroyedMidWait) {
  const Ref<Witness> witness = ShowWitness();
  const Job job = witness->StartRoutine(witness->Count(9));
  // Stops between the steps at 0 and 1 seconds and the one due at 2. Showing the parent again at
  // once does not revive the routine.
  Wait(1.5);
  witness->node->Parent()->SetActive(false);
  witness->node->Parent()->SetActive(true);
  EXPECT_FALSE(job.IsRunning());
  Wait(2);
  EXPECT_THAT(TakeHeard(), ElementsAre("w step", "w step", "w hidden", "w shown"));

  witness->StartRoutine(witness->CountThenFail());
  // The routine has noted its first step on starting and is now waiting inside Count, so the inner
  // wait has to end along with the outer routine.
  witness->node->Destroy();
  Wait(2);
  EXPECT_THAT(TakeHeard(), ElementsAre("w step", "w hidden", "w destroy"));
}

TEST_F(SceneTest, AFailureEndsOnlyItsRoutine) {
  const Ref<Witness> witness = ShowWitness();
  witness->StartRoutine(witness->CountThenFail());
  witness->StartRoutine(witness->Count(3));
  Wait(3);
  // One step from the routine that fails at 1 second and three from the other, which carries on
  // past that failure.
  EXPECT_EQ(TakeHeard(), std::vector<std::string>(4, "w step"));
  EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("Node 不存在")));
}

TEST_F(SceneTest, TweensAndDelayedCallsGoOnWhileHiddenAndEndWithTheirOwner) {
  const Ref<Witness> witness = ShowWitness();
  const Ref<Node> node = witness->node;
  tween::MoveX(node, 100, 1).OnComplete(witness, [] { heard.push_back("moved"); });
  witness->Every(0.8, [] { heard.push_back("tick"); });
  node->SetActive(false);
  Wait(0.5);
  // The default easing is ahead of linear: halfway through the time the node has gone three
  // quarters of the way.
  EXPECT_NEAR(node->Position().x, 75, 0.1);
  Wait(0.5);
  EXPECT_EQ(node->Position().x, 100);
  EXPECT_THAT(TakeHeard(), ElementsAre("w hidden", "tick", "moved"));

  tween::MoveX(node, 0, 1).OnComplete(node, [] { heard.push_back("stopped"); });
  tween::StopAll(node);
  // This tween belongs to the node, which lives on, so the move finishes at 50. Its completion
  // belongs to the witness and is dropped with it, as is the tick due at 1.6 seconds.
  tween::MoveY(node, 50, 1).OnComplete(witness, [] { heard.push_back("orphan"); });
  witness->Destroy();
  Wait(2);
  EXPECT_EQ(node->Position(), (Vec2{100, 50}));
  EXPECT_THAT(TakeHeard(), ElementsAre("w destroy"));
}

TEST_F(SceneTest, ASceneLoadsOnALaterFrameUnderThePersistentNodes) {
  Stage& stage = Stage::Get();
  stage.DefineScene("Next", [](const Ref<Node>& parent) {
    parent->AddChild("New")->Add<Label>()->SetText("新");
  });
  Show(R"(<Label text="旧"/>)");
  stage.Persist(Show(R"(<Label text="常驻"/>)"));
  stage.LoadScene("Next");
  // LoadScene has only asked for the change so far; the old scene stays until the next frame.
  EXPECT_THAT(VisibleTexts(), ElementsAre("旧", "常驻"));
  RunFrame();
  EXPECT_THAT(VisibleTexts(), ElementsAre("新", "常驻"));
}

TEST_F(SceneTest, MovingToAnotherParentCanKeepThePlace) {
  const Ref<Node> root = Show(R"(
    <Node><Node name="a" left="10" top="20" size="40 60"/><Node name="b" x="90" size="9" scale="2"/></Node>)");
  const Ref<Node> a = root->Child("a");
  // The canvas is 1280 high with y going up, so 20 from the top and 60 high gives 1280 - 20 - 60 =
  // 1200 to 1260.
  EXPECT_EQ(a->CanvasRect(), (Rect{{10, 1200}, {50, 1260}}));
  a->SetParentInPlace(root->Child("b"));
  EXPECT_EQ(a->CanvasPosition(), (Vec2{10, 1260}));
  // The root already holds a, through b, so this would close a loop in the tree.
  EXPECT_THROW(root->SetParent(a), std::logic_error);
}

// The sanitizers bring allocators of their own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif

// Reads the resident anonymous memory that Linux reports in kilobytes. Without that entry it gives
// 0, which makes the memory test fail rather than pass unnoticed.
double AnonymousMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word == "RssAnon:") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024;
    }
  }
  return 0;
}

// What was freed between blocks still in use, as a driver and a scene leave it, goes back to the
// system a second after it was last handed back, once a frame has been drawn.
TEST_F(SceneTest, MemoryFreedAmongBlocksInUseGoesBackEveryTenSecondsWhileFramesAreDrawn) {
  if (kOwnAllocator) GTEST_SKIP() << "the sanitizer's allocator keeps what is freed";
  // There the frames go to the graphics driver, whose threads take and free memory of their own
  // after the step has handed back what was free.
  if (ChecksRepaints()) GTEST_SKIP() << "the repaint check draws each frame with OpenGL";
  const Ref<Label> label = Show(R"(<Label text="一"/>)")->GetInChildren<Label>();
  Wait(10.1);
  std::vector<std::unique_ptr<char[]>> freed;
  std::vector<std::unique_ptr<char[]>> kept;
  // Takes 256 blocks of 64 KB, 16 MB in all, and writes to them so that their pages are really
  // resident. The small blocks kept in between stop the freed ones from merging into one free
  // stretch.
  for (int block = 0; block < 256; ++block) {
    freed.emplace_back(new char[64 << 10]);
    std::fill_n(freed.back().get(), 64 << 10, 1);
    kept.emplace_back(new char[64]);
  }
  freed.clear();
  const double before = AnonymousMegabytes();
  // Without a changed text the frame would not be drawn, and drawing is what the release waits
  // for.
  label->SetText("二");
  RunFrame();
  EXPECT_LT(AnonymousMegabytes(), before - 12);
}

TEST_F(SceneTest, AFrameInWhichNothingChangedIsNotDrawn) {
  const Ref<Node> root = Show(R"(
    <ScrollColumn><Card><Row name="r" label="音乐"/><Label text="一段话" wide="wrap"/></Card></ScrollColumn>)");
  const Ref<Label> label = root->GetInChildren<Label>();
  const int64_t drawn = Engine::Get().FramesDrawn();
  // The label found already says this, so setting it again must not count as a change.
  label->SetText("音乐");
  Wait(1);
  EXPECT_EQ(Engine::Get().FramesDrawn(), drawn);
  label->SetText("震动");
  Wait(1);
  EXPECT_EQ(Engine::Get().FramesDrawn(), drawn + 1);
}

TEST_F(SceneTest, WithNothingMovingTheLoopSleepsUntilWhatIsDueNext) {
  const Ref<Witness> witness = ShowWitness();
  const Ref<Countdown> countdown = witness->node->Add<Countdown>();
  Stage& stage = Stage::Get();
  const auto secondsToWake = [&stage] { return stage.NextWake() - Clock::Now(); };
  RunFrame();
  EXPECT_EQ(secondsToWake(), kNever);

  witness->After(2.5, [] { heard.push_back("timer"); });
  EXPECT_DOUBLE_EQ(secondsToWake(), 2.5);
  witness->StartRoutine(witness->Count(2));
  EXPECT_DOUBLE_EQ(secondsToWake(), 1);
  tween::MoveX(witness->node, 100, 1).SetDelay(0.5);
  // The earliest of what is due counts: the tween's delay of 0.5 comes before the routine's 1 and
  // the timer's 2.5.
  EXPECT_DOUBLE_EQ(secondsToWake(), 0.5);
  Wait(0.5);
  EXPECT_EQ(secondsToWake(), 0) << "while the tween runs";
  // At 2.6 seconds the tween has ended at 1.5, the routine at 2 and the timer at 2.5.
  Wait(2.1);
  EXPECT_EQ(secondsToWake(), kNever);
  EXPECT_THAT(TakeHeard(), ElementsAre("w step", "w step", "timer"));

  countdown->framesLeft = 3;
  RunFrame();
  EXPECT_EQ(secondsToWake(), 0);
  RunFrame();
  RunFrame();
  EXPECT_EQ(secondsToWake(), kNever);

  // Frames are shorter than the fixed step, so that some hold none.
  countdown->stepsLeft = 5;
  for (int frame = 0; countdown->stepsLeft > 0; ++frame) {
    // Five steps of 0.02 seconds fit in about six frames, so ten is a bound that keeps a missed
    // wake from looping for ever.
    ASSERT_LT(frame, 10);
    RunFrame();
    EXPECT_LE(secondsToWake(), Clock::kFixedStep) << frame;
  }
  Wait(0.1);
  EXPECT_EQ(secondsToWake(), kNever);
}

TEST_F(SceneTest, FixedStepsMissedInASleepAreNotMadeUp) {
  const Ref<Ticker> ticker = Show("<Node/>")->Add<Ticker>();
  Wait(1);
  ASSERT_EQ(ticker->steps, 50);
  // Leaves one step within the ten seconds that follow, which would otherwise hold 500.
  Stage::Get().SkipFixedStepsBefore(Clock::Now() + 10 - Clock::kFixedStep);
  Engine::Get().Step(10);
  EXPECT_EQ(ticker->steps, 51);
  Wait(1);
  EXPECT_EQ(ticker->steps, 101);
}

}  // namespace
}  // namespace quorvel
