#include "clubs/contacts/club_sea_contact_ui.h"
#include "clubs/forms/club_form_scroll_ui.h"
#include "engine/ui/widgets.h"
#include "support/client_test.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using ClubFormLayoutTest = ClientTest;

std::vector<std::string> ChildNames(const Ref<Node>& parent) {
  std::vector<std::string> names;
  for (const Ref<Node>& child : parent->Children()) names.push_back(child->Name());
  return names;
}

TEST_F(ClubFormLayoutTest, RepairsAFormWithOldNamesAndLeftovers) {
  const Ref<Node> form = Show(R"xml(<Plane>
    <Node name="ToggleGroup"><PrimaryButton name="saveBtn" text="保存" size="700 100"/></Node>
    <Node name="ClubHead" top="200" size="100"/>
    <Label text="点击上传头像"/>
    <Label text="点击这里上传"/>
    <ScrollColumn name="FormScroll">
      <Node name="Coin" height="40"><Label name="Text" text="花费：120钻石"/><Label text="余额"/></Node>
      <Node name="ClubTips" height="40"/>
      <TextInput name="jianJie"/>
      <TextInput name="kefuWX"><Label text="客服热线"/></TextInput>
      <TextInput name="clubName"><Label text="名称"/></TextInput>
    </ScrollColumn>
  </Plane>)xml");
  const ClubSeaContactUi::Fields fields = ClubSeaContactUi::EnsureInputs(form, {"kefuTG"});
  fields.line->node->Clone(form);
  fields.whatsapp->node->SetParent(fields.telegram->node->Parent());
  ClubFormScrollUi::Ensure(form);
  ClubFormScrollUi::Ensure(form);

  const Ref<Node> content = form->Child("FormScroll/Viewport/Content");
  EXPECT_THAT(ChildNames(content),
              ElementsAre("Sec_clubName", "Sec_kefuTelegram", "Sec_kefuLine", "Sec_kefuWhatsApp",
                          "Sec_jianJie", "Sec_ClubTips", "Sec_Coin", "Sec_saveBtn"));
  EXPECT_EQ(content->Height(), 1422 + 4);  // the save button is 4 higher than its section's least
  EXPECT_EQ(form->Child("FormScroll")->Height(), 1280 - 364 - 24);
  EXPECT_EQ(ClubFormScrollUi::FindSaveButton(form)->node->Size(), (Vec2{520, 100}));
  EXPECT_EQ(form->GetAllInChildren<InputField>().size(), 5);
  EXPECT_EQ(fields.whatsapp->node->Parent(), content->Child("Sec_kefuWhatsApp/Body"));

  EXPECT_EQ(TextAt("/HeadTip"), "点击头像更改俱乐部头像");
  EXPECT_FALSE(Sees("上传") || Sees("客服"));
  EXPECT_THAT(VisibleTexts("/Sec_clubName"),
              ElementsAre("俱乐部名称", "请输入俱乐部名称（12字以内）"));
  EXPECT_THAT(VisibleTexts("/kefuLine"), ElementsAre("LINE（ID 或链接）"));
  form->Child<ScrollView>("FormScroll")->ScrollTo(1000);
  EXPECT_THAT(VisibleTexts("/Coin"), ElementsAre("花费：120", "余额：0"));
}

TEST_F(ClubFormLayoutTest, MakesTheContactRowsFromALoneRow) {
  const Ref<Node> form = Show(R"(<Plane><TextInput name="kefuTelegram" height="60"/></Plane>)");
  const ClubSeaContactUi::Fields fields = ClubSeaContactUi::EnsureInputs(form, {});
  EXPECT_THAT(ChildNames(form),
              ElementsAre("clubName", "kefuTelegram", "kefuLine", "kefuWhatsApp"));
  EXPECT_EQ(fields.whatsapp->node->Position().y, -3 * 70);

  EXPECT_FALSE(ClubSeaContactUi::EnsureInputs(Show("<Plane/>"), {}).telegram);
  EXPECT_EQ(TakeComplaints().size(), 1);
}

TEST_F(ClubFormLayoutTest, CompletesAContactPanelThatHasOneOldLine) {
  const Ref<Node> area =
      Show(R"(<Plane><Node name="ClubFuWX"><Label name="KeFuWX"/></Node></Plane>)");
  for (const char* line : {"old", "abc"}) {
    ClubSeaContactUi::BindDisplay(ClubSeaContactUi::FindContactPanel(area), "", line, "+66");
  }
  EXPECT_THAT(VisibleTexts("/ClubFuContact"),
              ElementsAre("Telegram: --", "LINE: abc", "WhatsApp: +66"));
}

}  // namespace
}  // namespace quorvel
