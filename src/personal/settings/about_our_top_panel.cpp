/*
 * Shows the product's name and version and four link buttons to the legal pages and the web site.
 * OnCreate fills the text and then creates the buttons in code on the page's node. Each button
 * keeps its own address and hands it to OpenLegalUrl, which can also be called without a panel.
 */
#include "personal/settings/about_our_top_panel.h"

#include <fmt/format.h>

#include "core/shell/http/safe_open_url.h"
#include "core/shell/static_data.h"
#include "engine/template/theme.h"
#include "engine/ui/builder.h"
#include "engine/ui/widgets.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

// The link buttons, in two columns and two rows from the middle of the page's bottom edge.
struct Links {
  // With centres 164 to either side, buttons 312 wide leave 16 between the columns. The rows are
  // 92 apart, which leaves 20 between buttons 72 high.
  static constexpr Vec2 kSize{312, 72};
  static constexpr float kColumnX = 164;
  static constexpr float kUpperY = 180;
  static constexpr float kLowerY = 88;
  static constexpr int kFontSize = 28;
  static constexpr float kRadius = 16;
  static constexpr float kBorder = 1.5f;
  static constexpr float kBorderAlpha = 0.5f;
};

}  // namespace

QUORVEL_COMPONENT(AboutOurTopPanel);

void AboutOurTopPanel::OnCreate() {
  OnTap("TitleBar/Back", &BasePlane::Close);
  Productize();
}

void AboutOurTopPanel::Productize() {
  Child<Label>("Card/Content")
      ->SetText(fmt::format("{}\n版本 v{}\n\n"
                            "專為德州撲克愛好者打造的 AI 策略模擬與熟人社交俱樂部工具。\n"
                            "請先閱讀使用說明、隱私權聲明與退款政策。",
                            StaticData::GameDisplayName, StaticData::version));
  EnsureLinkButtons();
}

void AboutOurTopPanel::EnsureLinkButtons() {
  // Both columns use the same distance, and the sign picks the side.
  constexpr float x = Links::kColumnX;
  MakeLink("Terms", "使用說明", {-x, Links::kUpperY}, StaticData::TermsUrl());
  MakeLink("Privacy", "隱私權聲明", {x, Links::kUpperY}, StaticData::PrivacyUrl());
  MakeLink("Refund", "退款政策", {-x, Links::kLowerY}, StaticData::RefundUrl());
  MakeLink("Site", "訪問官網", {x, Links::kLowerY}, StaticData::SiteUrl());
}

// `position` is the button's centre, from the middle of the page's bottom edge.
void AboutOurTopPanel::MakeLink(std::string name, std::string_view caption, Vec2 position,
                                std::string url) {
  const Ref<Button> link = Build(node, std::move(name))
                               .At({0.5f, 0}, position, Links::kSize)
                               .AsButton(caption, Links::kFontSize, UiTextCompat::DialogSureBg,
                                         ThemeColor("raised"), Links::kRadius);
  // The pivot has to be in the middle for `position` to mean the button's centre.
  link->node->SetPivot({0.5f, 0.5f});
  // Drawn as links, so that four of them do not outshout the page.
  link->node->Get<Image>()->SetBorder(Links::kBorder,
                                      UiTextCompat::DialogSureBg.WithAlpha(Links::kBorderAlpha));
  // The handler owns its copy of the address, because it runs long after MakeLink has returned.
  link->onClick.Connect(this, [url = std::move(url)] { OpenLegalUrl(url); });
}

void AboutOurTopPanel::OpenLegalUrl(std::string_view url) {
  // With an empty address the button still shows, but a tap does nothing.
  if (!url.empty()) SafeOpenUrl::OpenHttpOrHttps(url);
}

}  // namespace quorvel
