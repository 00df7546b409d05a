// The recharge popup's screen, which is built in code.
#include <algorithm>

#include "engine/template/theme.h"
#include "engine/ui/widgets.h"
#include "personal/recharge/pay_popup_ui_kit.h"
#include "personal/recharge/recharge_pay_popup.h"

namespace quorvel {
namespace {

using Kit = PayPopupUiKit;

constexpr float PanelW = 600;
constexpr float PanelH = 760;
// As wide as the cards behind it, which also brings its small print to a readable size.
constexpr float kPanelScale = 1.12f;
constexpr float LabelW = 130;
constexpr float ValueW = 270;
constexpr float RowH = 36;
constexpr float AccountRowH = 56;
constexpr float kFirstRowY = 204;
constexpr float kSwitcherStep = 44;
constexpr float kRowGap = 8;
constexpr float kAccountToQr = 84;
constexpr float kSubmitY = -274;

// Gives the caption, with the line "Mark" under it.
Ref<Label> AddTab(const Ref<Node>& bar, std::string name, std::string_view caption, float x) {
  const Ref<Button> tab = Kit::AddButton(bar, std::move(name), caption, {x, 0}, {200, 40});
  // Neither the gold caption nor the grey one can be read on a button's own gold.
  tab->node->Get<Image>()->SetColor(kClear);
  Build(tab->node, "Mark").AcrossBottom(-2, 3, 48).AsImage(ThemeColor("brightGold"), 1.5f);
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

  const Ref<Image> ground =
      Build(node, "Panel").Centered({}, {PanelW, PanelH}).AsImage(Kit::ColorPanelBg, 24);
  ground->SetBorder(1.5f, ThemeColor("gold").WithAlpha(0.35f));
  panel = ground->node;
  panel->SetScale(kPanelScale);
  BuildManualPane();
  BuildGatewayPane();
  BuildHeader();
  BuildQr();
  Kit::AddButton(panel, "CloseBtn", "关闭", {0, -340}, {220, 52});
  OnTap("Panel/CloseBtn", &RechargePayPopup::OnCloseClicked);
}

void RechargePayPopup::BuildHeader() {
  titleText = Kit::AddCenteredText(panel, "Title", 336, {520, 44}, 34, Kit::ColorTitle);
  summaryText = Kit::AddCenteredText(panel, "Summary", 294, {540, 28}, 20, Kit::ColorMuted);
  const Ref<Node> tabBar = Build(panel, "TabBar").Centered({0, 256}, {520, 40}).node;
  Build(tabBar, "Divider").AcrossBottom(-2, 1.5f).AsImage(ThemeColor("track"));
  tabManualLabel = AddTab(tabBar, "TabManual", "人工特惠", -130);
  tabGatewayLabel = AddTab(tabBar, "TabGateway", "在线支付", 130);
  OnTap("Panel/TabBar/TabManual", &RechargePayPopup::OnTabManual);
  OnTap("Panel/TabBar/TabGateway", &RechargePayPopup::OnTabGateway);
}

void RechargePayPopup::BuildManualPane() {
  manualPane = Build(panel, "ManualPane").node;
  switcher = Build(manualPane, "Switcher").Centered({0, kFirstRowY}, {PanelW, 40}).node;
  channelSwitchText =
      Kit::AddCenteredText(switcher, "ChannelSwitch", 0, {360, 28}, 22, Kit::ColorBody);
  Kit::AddButton(switcher, "Prev", "<", {-240, 0}, {52, 40});
  Kit::AddButton(switcher, "Next", ">", {240, 0}, {52, 40});
  OnTap("Panel/ManualPane/Switcher/Prev", &RechargePayPopup::OnPrevChannel);
  OnTap("Panel/ManualPane/Switcher/Next", &RechargePayPopup::OnNextChannel);

  rowCurrency = AddField("RowCurrency", false);
  rowNetwork = AddField("RowNetwork", false);
  rowName = AddField("RowName", false);
  rowAccount = AddField("RowAccount", true);
  copyBtn = Kit::AddButton(manualPane, "CopyBtn", "复制地址", {228, 0}, {116, 40});
  copyBtn->Child<Label>("Text")->SetFontSize(20);
  copyBtn->onClick.Connect(this, &RechargePayPopup::OnCopy);

  remarkText = Kit::AddCenteredText(manualPane, "Remark", -148, {520, 44}, 20, Kit::ColorMuted);
  remarkText->SetWide(WideText::Wrap);
  BuildTxInput();
  submitBtn =
      Kit::AddButton(manualPane, "SubmitBtn", "我已转账，申请到账", {0, kSubmitY}, {360, 60});
  submitBtn->onClick.Connect(this, &RechargePayPopup::OnSubmit);
}

void RechargePayPopup::BuildTxInput() {
  txInput = Build(manualPane, "TxInput")
                .Centered({0, -208}, {480, 52})
                .AsInputField("请输入转账流水号", 24, Kit::ColorInputBg, 10);
  txInput->SetLimit(kLongestReference);
  txInput->TextLabel()->SetColor(Kit::ColorInputText);
  txInput->Placeholder()->SetColor(Kit::ColorInputPlaceholder);
  txInput->node->Get<Image>()->SetBorder(1.5f, Kit::ColorInputBorder);
}

void RechargePayPopup::BuildGatewayPane() {
  gatewayPane = Build(panel, "GatewayPane").node;
  gatewayTipText =
      Kit::AddCenteredText(gatewayPane, "GatewayTip", 130, {500, 172}, 22, Kit::ColorBody);
  gatewayTipText->SetWide(WideText::Wrap);
  gatewayTipText->SetTall(TallText::Truncate);
  Build(gatewayPane, "Art").Centered({0, -70}, {160, 160}).AsPicture(LoadSprite("img/pay/online"));
  gatewayPayBtn =
      Kit::AddButton(gatewayPane, "GatewayPayBtn", "前往支付", {0, kSubmitY}, {300, 60});
  gatewayPayBtn->onClick.Connect(this, &RechargePayPopup::OnSubmit);
}

RechargePayPopup::FieldRow RechargePayPopup::AddField(std::string name, bool isAccount) {
  const float height = isAccount ? AccountRowH : RowH;
  const Ref<Node> root = Build(manualPane, std::move(name)).Centered({}, {540, height}).node;
  return {
      root,
      Kit::AddText(root, "Label", {-195, 0}, {LabelW, height}, 20, Kit::ColorLabel, Align::Right),
      Kit::AddText(root, "Value", {21, 0}, {ValueW, height}, isAccount ? 18 : 20, Kit::ColorBody,
                   Align::Left)};
}

void RechargePayPopup::SetField(const FieldRow& row, std::string_view label,
                                std::string_view value) {
  row.label->SetText(label);
  row.value->SetText(value);
}

float RechargePayPopup::PlaceField(const FieldRow& row, float y) {
  row.root->SetY(y);
  return y - row.root->Height() - kRowGap;
}

// The repair pass gives captions too big for the buttons.
void RechargePayPopup::RestyleAfterRepair() {
  submitBtn->Child<Label>("Text")->SetFontSize(Kit::kButtonFontSize);
  panel->Child<Label>("CloseBtn/Text")->SetFontSize(Kit::kButtonFontSize);
}

void RechargePayPopup::RelayoutManualBody(bool isFiat, bool multiChannel) {
  switcher->SetActive(multiChannel);
  rowName.root->SetActive(isFiat);
  float y = multiChannel ? kFirstRowY - kSwitcherStep : kFirstRowY;
  for (const FieldRow& row : {rowCurrency, rowNetwork, rowName, rowAccount}) {
    if (row.root->IsActiveSelf()) y = PlaceField(row, y);
  }
  const float accountY = rowAccount.root->Position().y;
  copyBtn->node->SetY(accountY);
  // At its lowest the account row has room for one line only, and pushes the QR picture down.
  qrImage->node->SetY(std::min(qrHint->node->Position().y, accountY - kAccountToQr));
  rowAccount.value->SetWide(isFiat && multiChannel ? WideText::Shrink : WideText::Wrap);
}

}  // namespace quorvel
