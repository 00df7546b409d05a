#include "core/shell/input/touch_move.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/popups/tip.h"
#include "core/shell/shell_test.h"
#include "engine/ui/widgets.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kBesideThePopup{20, 20};
// From the middle of the mask, which the popup covers, to below the popup.
constexpr Vec2 kBelowThePopup{0, -500};

std::string Repeated(std::string_view piece, int times) {
  std::string text;
  while (times-- > 0) text += piece;
  return text;
}

class PopupsTest : public ShellTest {
 protected:
  Ref<BasePopup> MakePopup() {
    return Show(R"(<DialogFrame height="400" title="带入" active="false"/>)")->Add<BasePopup>();
  }
};

TEST(FormatUserMessageTest, HidesRawErrorsAndCutsLongTexts) {
  const std::string general = "操作失败，请稍后重试";
  const std::pair<std::string, std::string> cases[] = {
      {"", general},
      {"  余额不足\n", "余额不足"},
      {"操作失败：房间已满", "操作失败：房间已满"},
      {"操作失败:NullPointerException", general},
      {"操作失败：" + Repeated("错", 81), general},
      {Repeated("字", 120), Repeated("字", 120)},
      {Repeated("字", 121), Repeated("字", 117) + "..."},
      {Repeated("😀", 61), Repeated("😀", 58) + "..."},
      {"Unknown column 'service_line'",
       "开局失败：数据库缺少俱乐部联络字段，请执行 sql/alter_club_sea_contacts.sql 后重试"},
      {"### Error updating database", "开局失败：数据库结构异常，请联系管理员检查后重试"},
      {"### error", "### error"},
  };
  for (const auto& [message, shown] : cases) {
    EXPECT_EQ(PopupCommon::FormatUserMessage(message), shown);
  }
}

TEST_F(PopupsTest, MaskTapWithdrawsTheBuyInOnlyWhenItCloses) {
  const Ref<BasePopup> popup = MakePopup();
  popup->hideNeedSendMsg = true;
  popup->ShowView();
  Tap("/Dialog_Mask", kBelowThePopup);
  Wait(0.4);
  EXPECT_TRUE(Sees("带入"));
  EXPECT_THAT(server.TakeSent(), IsEmpty());

  Tap("/Dialog_Mask", kBelowThePopup);
  Wait(0.4);
  EXPECT_FALSE(popup->IsActive());
  EXPECT_THAT(server.TakeSent(), ElementsAre("g/cancelAddMoney []"));
}

TEST_F(PopupsTest, DeactivatedOrDestroyedPopupLeavesNoMask) {
  const Ref<BasePopup> popup = MakePopup();
  popup->ShowView();
  popup->SetActive(false);
  EXPECT_FALSE(Locate("/Dialog_Mask"));
  EXPECT_TRUE(TouchMove::Instance()->isRun);

  // Nor does hiding a closed popup stand in the way of the next show.
  popup->HideView();
  popup->ShowView();
  Until("带入");
  popup->node->Destroy();
  RunFrame();
  EXPECT_FALSE(Locate("/Dialog_Mask"));
}

TEST_F(PopupsTest, OnceSettingsLastForOneAnimation) {
  const Ref<BasePopup> popup = MakePopup();
  popup->SetAnimType(AnimType::Alpha).SetSpeed(0.5f).ShowView();
  Wait(0.9);
  EXPECT_TRUE(popup->IsAnimating());
  EXPECT_EQ(popup->node->Scale().x, 1);
  Wait(0.2);
  popup->HideView();
  Wait(0.35);
  EXPECT_FALSE(popup->IsActive());
}

TEST_F(PopupsTest, SwipesGoByAngleAndPauseUnderAPopup) {
  using enum TouchMove::ActionType;
  const Ref<BasePopup> popup = MakePopup();
  std::string swipes;
  TouchMove::Listen(Left, popup, [&] { swipes += "L"; });
  TouchMove::Listen(Right, popup, [&] { swipes += "R"; });
  TouchMove::Listen(Up, popup, [&] { swipes += "U"; });
  for (const Vec2 by : {Vec2{-200, 0}, {188, 68}, {173, 100}, {68, 188}, {49, 0}}) {
    Drag("/Plane", by);
  }
  EXPECT_EQ(std::exchange(swipes, ""), "LRU");

  // This press is too slow, and its release is missed.
  Point(InputEvent::Type::Press, {100, 100});
  Wait(0.6);
  Point(InputEvent::Type::Move, {300, 100});
  popup->ShowView();
  Point(InputEvent::Type::Release, {300, 100});
  Drag("带入", {200, 0});
  popup->HideView();
  Wait(0.4);
  Drag("/Plane", {-200, 0});
  EXPECT_EQ(swipes, "L");
}

TEST_F(PopupsTest, DialogWrapsItsMessageAndIgnoresItsMask) {
  PopupCommon::Show("余额不足");
  Shot("shell/dialog");
  EXPECT_THAT(VisibleTexts(), ElementsAre("余额不足", "确定"));
  EXPECT_EQ(Locate("确定")->CanvasRect().Center().x, 360);

  PopupCommon::Confirm(Repeated("牌局已经结束，请稍后再试。", 10), [] {});
  Shot("shell/dialog_long");
  TapAt(kBesideThePopup);
  Wait(0.4);
  const Ref<Label> message = PopupCommon::mng->Child<Label>("Message");
  const TextBlock& block = message->Block(message->node->Size());
  EXPECT_TRUE(Sees("..."));
  EXPECT_LE(block.Size().x, message->node->Width());
  EXPECT_THAT(block.Lines().back(), testing::EndsWith("..."));
}

TEST_F(PopupsTest, DialogKeepsMessagesFromItsCallbackAndWhileClosing) {
  PopupCommon::Show("一", [] { PopupCommon::Show("二"); });
  Tap("确定");
  Wait(1);
  EXPECT_TRUE(Sees("二"));

  Tap("确定");
  Wait(0.1);
  PopupCommon::Show("三", [] { Tip::Show("好"); });
  Wait(1);
  EXPECT_TRUE(Sees("三"));
  Tap("确定");
  Wait(0.5);
  EXPECT_THAT(VisibleTexts(), ElementsAre("好"));
}

TEST_F(PopupsTest, DialogOutlivesTheSceneButItsCallbackDoesNot) {
  PopupCommon::Show("请重试", MakePopup(), [] { ADD_FAILURE(); });
  EnterScene("Main");
  Tap("确定");
  Wait(0.5);
  EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(PopupsTest, ToastCountsOnceAndComesBackDuringItsFadeOut) {
  Tip::Show("复制成功");
  Shot("shell/toast", 0.5);
  Tip::Show(Repeated("您的带入申请已提交，请等待房主审核。", 2));
  Shot("shell/toast_long", 0.3);
  Wait(0.55);
  Tip::Show("再来");
  Wait(1.2);
  EXPECT_THAT(VisibleTexts(), ElementsAre("再来"));
  Wait(0.3);
  EXPECT_THAT(VisibleTexts(), IsEmpty());
}

}  // namespace
}  // namespace quorvel
