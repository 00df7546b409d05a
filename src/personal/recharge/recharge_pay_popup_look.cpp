// The recharge popup's screen, which is built in code.
#include <algorithm>

#include "engine/template/theme.h"
#include "engine/ui/widgets.h"
#include "personal/recharge/pay_popup_ui_kit.h"
#include "personal/recharge/recharge_pay_popup.h"

namespace quorvel {
namespace {

using Kit = PayPopupUiKit;
using Measure = PayPopupLayout;

// Gives the caption, with the line "Mark" under it.
Ref<Label> AddTab(const Ref<Node>& bar, std::string name, std::string_view caption, float x) {
  const Ref<Button> tab = Kit::AddButton(bar, std::move(name), caption, {x, 0}, Measure::kTabSize);
  // Neither the gold caption nor the grey one can be read on a button's own gold.
  tab->node->Get<Image>()->SetColor(kClear);
  Build(tab->node, "Mark")
      .AcrossBottom(Measure::kLineBottom, Measure::kMarkHeight, Measure::kMarkInset)
      .AsImage(ThemeColor("brightGold"), Measure::kMarkRadius);
  return tab->Child<Label>("Text");
}

}  // namespace

void RechargePayPopup::OnCreate() {
  // Only the first showing is animated, and the popup dims the screen itself.
  SetAnimType(defaultAnimType);
  defaultAnimType = AnimType::None;
  isShowMask = false;
  SetActive(false);
  BuildUi();
}

void RechargePayPopup::BuildUi() {
  Place(node).Stretch().AsImage(Kit::ColorMask);

  const Ref<Image> ground = Build(node, "Panel")
                                .Centered({}, {Measure::PanelW, Measure::PanelH})
                                .AsImage(Kit::ColorPanelBg, Measure::kPanelRadius);
  ground->SetBorder(Measure::kBorder, ThemeColor("gold").WithAlpha(Measure::kPanelBorderAlpha));
  panel = ground->node;
  panel->SetScale(Measure::kPanelScale);
  BuildManualPane();
  BuildGatewayPane();
  BuildHeader();
  BuildQr();
  Kit::AddButton(panel, "CloseBtn", "关闭", Measure::kClosePlace, Measure::kCloseSize);
  OnTap("Panel/CloseBtn", &RechargePayPopup::OnCloseClicked);
}

void RechargePayPopup::BuildHeader() {
  titleText = Kit::AddCenteredText(panel, "Title", Measure::kTitleY, Measure::kTitleSize,
                                   Measure::kTitleFontSize, Kit::ColorTitle);
  summaryText = Kit::AddCenteredText(panel, "Summary", Measure::kSummaryY, Measure::kSummarySize,
                                     Measure::kSmallFontSize, Kit::ColorMuted);
  const Ref<Node> tabBar =
      Build(panel, "TabBar").Centered({0, Measure::kTabBarY}, Measure::kTabBarSize).node;
  Build(tabBar, "Divider")
      .AcrossBottom(Measure::kLineBottom, Measure::kDividerHeight)
      .AsImage(ThemeColor("track"));
  tabManualLabel = AddTab(tabBar, "TabManual", "人工特惠", -Measure::kTabX);
  tabGatewayLabel = AddTab(tabBar, "TabGateway", "在线支付", Measure::kTabX);
  OnTap("Panel/TabBar/TabManual", &RechargePayPopup::OnTabManual);
  OnTap("Panel/TabBar/TabGateway", &RechargePayPopup::OnTabGateway);
}

void RechargePayPopup::BuildManualPane() {
  manualPane = Build(panel, "ManualPane").node;
  switcher = Build(manualPane, "Switcher")
                 .Centered({0, Measure::kFirstRowY}, {Measure::PanelW, Measure::kSwitcherHeight})
                 .node;
  channelSwitchText = Kit::AddCenteredText(switcher, "ChannelSwitch", 0, Measure::kChannelSize,
                                           Measure::kChannelFontSize, Kit::ColorBody);
  Kit::AddButton(switcher, "Prev", "<", {-Measure::kArrowX, 0}, Measure::kArrowSize);
  Kit::AddButton(switcher, "Next", ">", {Measure::kArrowX, 0}, Measure::kArrowSize);
  OnTap("Panel/ManualPane/Switcher/Prev", &RechargePayPopup::OnPrevChannel);
  OnTap("Panel/ManualPane/Switcher/Next", &RechargePayPopup::OnNextChannel);

  rowCurrency = AddField("RowCurrency", false);
  rowNetwork = AddField("RowNetwork", false);
  rowName = AddField("RowName", false);
  rowAccount = AddField("RowAccount", true);
  copyBtn =
      Kit::AddButton(manualPane, "CopyBtn", "复制地址", {Measure::kCopyX, 0}, Measure::kCopySize);
  copyBtn->Child<Label>("Text")->SetFontSize(Measure::kSmallFontSize);
  copyBtn->onClick.Connect(this, &RechargePayPopup::OnCopy);

  remarkText = Kit::AddCenteredText(manualPane, "Remark", Measure::kRemarkY, Measure::kRemarkSize,
                                    Measure::kSmallFontSize, Kit::ColorMuted);
  remarkText->SetWide(WideText::Wrap);
  BuildTxInput();
  submitBtn = Kit::AddButton(manualPane, "SubmitBtn", "我已转账，申请到账", {0, Measure::kSubmitY},
                             Measure::kSubmitSize);
  submitBtn->onClick.Connect(this, &RechargePayPopup::OnSubmit);
}

void RechargePayPopup::BuildTxInput() {
  txInput = Build(manualPane, "TxInput")
                .Centered({0, Measure::kTxInputY}, Measure::kTxInputSize)
                .AsInputField("请输入转账流水号", Measure::kTxInputFontSize, Kit::ColorInputBg,
                              Measure::kTxInputRadius);
  txInput->SetLimit(kLongestReference);
  txInput->TextLabel()->SetColor(Kit::ColorInputText);
  txInput->Placeholder()->SetColor(Kit::ColorInputPlaceholder);
  txInput->node->Get<Image>()->SetBorder(Measure::kBorder, Kit::kInputBorderColor);
}

void RechargePayPopup::BuildGatewayPane() {
  gatewayPane = Build(panel, "GatewayPane").node;
  gatewayTipText =
      Kit::AddCenteredText(gatewayPane, "GatewayTip", Measure::kGatewayTipY,
                           Measure::kGatewayTipSize, Measure::kChannelFontSize, Kit::ColorBody);
  gatewayTipText->SetWide(WideText::Wrap);
  gatewayTipText->SetTall(TallText::Truncate);
  Build(gatewayPane, "Art")
      .Centered(Measure::kArtPlace, Measure::kArtSize)
      .AsPicture(LoadSprite("img/pay/online"));
  gatewayPayBtn = Kit::AddButton(gatewayPane, "GatewayPayBtn", "前往支付", {0, Measure::kSubmitY},
                                 Measure::kGatewayPaySize);
  gatewayPayBtn->onClick.Connect(this, &RechargePayPopup::OnSubmit);
}

RechargePayPopup::FieldRow RechargePayPopup::AddField(std::string name, bool isAccount) {
  const float height = isAccount ? Measure::AccountRowH : Measure::RowH;
  const Ref<Node> root =
      Build(manualPane, std::move(name)).Centered({}, {Measure::kRowWidth, height}).node;
  return {root,
          Kit::AddText(root, "Label", {Measure::kLabelX, 0}, {Measure::LabelW, height},
                       Measure::kSmallFontSize, Kit::ColorLabel, Align::Right),
          Kit::AddText(root, "Value", {Measure::kValueX, 0}, {Measure::ValueW, height},
                       isAccount ? Measure::kAccountFontSize : Measure::kSmallFontSize,
                       Kit::ColorBody, Align::Left)};
}

void RechargePayPopup::SetField(const FieldRow& row, std::string_view label,
                                std::string_view value) {
  row.label->SetText(label);
  row.value->SetText(value);
}

float RechargePayPopup::PlaceField(const FieldRow& row, float y) {
  row.root->SetY(y);
  return y - row.root->Height() - Measure::kRowGap;
}

// The repair pass gives captions too big for the buttons.
void RechargePayPopup::RestyleAfterRepair() {
  submitBtn->Child<Label>("Text")->SetFontSize(Kit::kButtonFontSize);
  panel->Child<Label>("CloseBtn/Text")->SetFontSize(Kit::kButtonFontSize);
}

void RechargePayPopup::RelayoutManualBody(bool isFiat, bool multiChannel) {
  switcher->SetActive(multiChannel);
  rowName.root->SetActive(isFiat);
  float y = multiChannel ? Measure::kFirstRowY - Measure::kSwitcherStep : Measure::kFirstRowY;
  for (const FieldRow& row : {rowCurrency, rowNetwork, rowName, rowAccount}) {
    if (row.root->IsActiveSelf()) y = PlaceField(row, y);
  }
  const float accountY = rowAccount.root->Position().y;
  copyBtn->node->SetY(accountY);
  // At its lowest the account row has room for one line only, and pushes the QR picture down.
  qrImage->node->SetY(std::min(qrHint->node->Position().y, accountY - Measure::kAccountToQr));
  rowAccount.value->SetWide(isFiat && multiChannel ? WideText::Shrink : WideText::Wrap);
}

}  // namespace quorvel
