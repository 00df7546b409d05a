#include "clubs/share/erweima_share_popup.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/client_test.h"

namespace quorvel {
namespace {

using ShareSheetTest = ClientTest;

std::vector<std::string> Captions(const Ref<Node>& button) {
  std::vector<std::string> texts;
  for (const Ref<Label>& label : button->GetAllInChildren<Label>()) texts.push_back(label->Text());
  return texts;
}

TEST_F(ShareSheetTest, AButtonGetsOneCaptionAndATileForAMissingIcon) {
  const Ref<Node> sheet = Show(R"xml(<Node>
    <Button name="Bare" size="180 160"/>
    <Button name="Busy" size="180 160">
      <Image name="Icon" size="104" active="false"/><Label text="旧"/><Label text="多余"/>
    </Button>
  </Node>)xml");
  constexpr Color kTint{0.07f, 0.72f, 0.30f, 1};

  const Ref<Node> bare = sheet->Child("Bare");
  erweimaSharePopup::RestyleShareButton(bare->Get<Button>(), "LINE", "img/no_such_icon", kTint);
  EXPECT_THAT(Captions(bare), testing::ElementsAre("LINE"));
  EXPECT_TRUE(bare->Child("ShareLabel"));
  const Ref<Image> tile = bare->GetInChildren<Image>();
  EXPECT_EQ(tile->GetSprite(), erweimaSharePopup::GetRoundedSprite());
  EXPECT_EQ(tile->GetMode(), Image::Mode::Sliced);
  EXPECT_EQ(tile->GetColor(), kTint);

  const Ref<Node> busy = sheet->Child("Busy");
  erweimaSharePopup::RestyleShareButton(busy->Get<Button>(), "Facebook", "img/share_fb", kTint);
  EXPECT_THAT(Captions(busy), testing::ElementsAre("Facebook", ""));
  const Ref<Image> icon = busy->Child<Image>("Icon");
  EXPECT_TRUE(icon->node->IsActiveSelf());
  EXPECT_EQ(icon->GetSprite().Name(), LoadSprite("img/share_fb").Name());
  EXPECT_EQ(icon->GetColor(), kWhite);
}

}  // namespace
}  // namespace quorvel
