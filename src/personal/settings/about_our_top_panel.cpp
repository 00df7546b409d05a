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

constexpr Vec2 kLinkSize{312, 72};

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
  MakeLink("Terms", "使用說明", {-164, 180}, StaticData::TermsUrl());
  MakeLink("Privacy", "隱私權聲明", {164, 180}, StaticData::PrivacyUrl());
  MakeLink("Refund", "退款政策", {-164, 88}, StaticData::RefundUrl());
  MakeLink("Site", "訪問官網", {164, 88}, StaticData::SiteUrl());
}

// `position` is the button's centre, from the middle of the page's bottom edge.
void AboutOurTopPanel::MakeLink(std::string name, std::string_view caption, Vec2 position,
                                std::string url) {
  const Ref<Button> link =
      Build(node, std::move(name))
          .At({0.5f, 0}, position, kLinkSize)
          .AsButton(caption, 28, UiTextCompat::DialogSureBg, ThemeColor("raised"), 16);
  link->node->SetPivot({0.5f, 0.5f});
  // Drawn as links, so that four of them do not outshout the page.
  link->node->Get<Image>()->SetBorder(1.5f, UiTextCompat::DialogSureBg.WithAlpha(0.5f));
  link->onClick.Connect(this, [url = std::move(url)] { OpenLegalUrl(url); });
}

void AboutOurTopPanel::OpenLegalUrl(std::string_view url) {
  if (!url.empty()) SafeOpenUrl::OpenHttpOrHttps(url);
}

}  // namespace quorvel
