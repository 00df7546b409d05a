#include "personal/recharge/recharge_pay_popup.h"

#include <fmt/core.h>

#include "core/net/net_mngr.h"
#include "core/shell/popups/popup_common.h"
#include "core/shell/tools/money_format.h"
#include "core/shell/tools/system_clipboard.h"
#include "engine/base/strings.h"
#include "engine/template/theme.h"
#include "engine/ui/widgets.h"
#include "hall/hall_manager.h"
#include "personal/recharge/pay_popup_ui_kit.h"
#include "personal/recharge/recharge_rules.h"
#include "personal/shop/shop_diamond_top_panel.h"
#include "table/game_ui_manager.h"

namespace quorvel {
namespace {

std::string ChannelCaption(const Reply& channel) {
  const std::string name = channel.TextOr("channelName");
  return name.empty() ? channel.TextOr("currency") + " · " + channel.TextOr("networkOrBank") : name;
}

// As faint as a button that is switched off.
constexpr float kUnusableAlpha = 0.45f;

// Draws a part as one that cannot be used, whatever it still answers.
void LookUnusable(const Ref<Node>& part, bool unusable) {
  if (unusable) return part->GetOrAdd<CanvasGroup>()->SetAlpha(kUnusableAlpha);
  if (const Ref<CanvasGroup> group = part->Get<CanvasGroup>()) group->SetAlpha(1);
}

}  // namespace

Ref<RechargePayPopup> RechargePayPopup::Ensure(const Ref<Node>& parent) {
  if (!parent) return nullptr;
  return FindOrBuild(parent, "RechargePayPopup").node->GetOrAdd<RechargePayPopup>();
}

Ref<RechargePayPopup> RechargePayPopup::ResolveActive() {
  if (const Ref<HallManager> hall = HallManager::singleton) {
    return hall->rechargePayPopup = Ensure(hall->containerPopup);
  }
  if (const Ref<GameUIManager> table = GameUIManager::_instance) {
    return table->rechargePayPopup = Ensure(table->node);
  }
  return nullptr;
}

void RechargePayPopup::ShowForPackage(std::string pkgId, std::string diamondCount,
                                      std::string amount, std::string_view assetKind,
                                      bool preferOnline) {
  packageId = std::move(pkgId);
  diamond = std::move(diamondCount);
  rmb = std::move(amount);
  if (const auto package = ShopDiamondTopPanel::TryGetPackageSummary(packageId)) {
    if (diamond.empty()) diamond = package->diamondCount;
    if (rmb.empty()) rmb = package->amount;
  }
  assetKindFilter = NormalizeAssetKind(assetKind);
  onGatewayTab = preferOnlineTab = preferOnline;
  submitting = hasPending = submitted = false;
  manualChannels.clear();
  gatewayChannels.clear();
  manualIndex = 0;

  txInput->SetText("");
  SetSubmitEnabled(true);
  RefreshTabs();
  BlankContent();
  ShowView();
  RestyleAfterRepair();
  NetMngr::TrySend("g/QDGetRechargeChannels");
}

void RechargePayPopup::OnChannels(const Reply& reply) {
  manualChannels.clear();
  gatewayChannels.clear();
  hasPending = IsTruthy(reply["hasPending"]);
  for (const Reply& channel : reply.ListOrEmpty("channels")) {
    if (!channel.IsMap()) continue;
    MoneyFormat::RememberFromRow(channel);
    if (!MatchAssetFilter(channel, assetKindFilter)) continue;
    const std::string type = ToUpper(channel.TextOr("channelType"));
    if (type == "GATEWAY") gatewayChannels.push_back(channel);
    if (type == "MANUAL" || type.empty()) manualChannels.push_back(channel);
  }
  const bool onlyOnline = manualChannels.empty() && !gatewayChannels.empty();
  EnsureLocalGatewayPlaceholder();

  SetSubmitEnabled(!hasPending);
  if (hasPending) ApplyPendingLabels();
  ShowTab(preferOnlineTab || onlyOnline);
}

void RechargePayPopup::EnsureLocalGatewayPlaceholder() {
  if (gatewayChannels.empty()) gatewayChannels.push_back(GatewayPlaceholder(assetKindFilter));
}

void RechargePayPopup::ShowTab(bool gateway) {
  onGatewayTab = gateway;
  RefreshTabs();
  RefreshContent();
}

void RechargePayPopup::RefreshTabs() {
  tabManualLabel->SetColor(ThemeColor(onGatewayTab ? "dim" : "brightGold"));
  tabGatewayLabel->SetColor(ThemeColor(onGatewayTab ? "brightGold" : "dim"));
  tabManualLabel->Child("../Mark")->SetActive(!onGatewayTab);
  tabGatewayLabel->Child("../Mark")->SetActive(onGatewayTab);
  titleText->SetText(onGatewayTab ? "在线支付" : "人工特惠");
  manualPane->SetActive(!onGatewayTab);
  gatewayPane->SetActive(onGatewayTab);
  RefreshSummary();
}

void RechargePayPopup::RefreshSummary() {
  if (diamond.empty() && rmb.empty()) {
    return summaryText->SetText(packageId.empty() ? "" : "套餐 ID：" + packageId);
  }
  const std::string price = MoneyFormat::Format(rmb);
  const int base = ParseDiamondCount(diamond);
  const int credited = ShopDiamondTopPanel::WithManualBonus(base);
  summaryText->SetText(onGatewayTab || credited == base
                           ? fmt::format("套餐：{} 钻石    应付：{}", diamond, price)
                           : fmt::format("套餐：{} 钻    到账：{} 钻（人工+5%）    应付：{}", base,
                                         credited, price));
}

void RechargePayPopup::RefreshContent() {
  if (onGatewayTab) return ShowGatewayChannel();
  manualChannels.empty() ? ShowNoManualChannel() : ShowManualChannel();
}

// The last opening's account must never stand under a new package: money would go astray.
void RechargePayPopup::BlankContent() {
  for (const FieldRow& row : {rowCurrency, rowNetwork, rowName, rowAccount}) SetField(row, "", "");
  remarkText->SetText("");
  gatewayTipText->SetText("");
  LoadQr("");
  qrHint->SetActive(false);
  HideQrPreview();
  RelayoutManualBody(false, false);
}

void RechargePayPopup::ShowGatewayChannel() {
  const Reply gateway = gatewayChannels.empty() ? Reply() : gatewayChannels.front();
  const bool payable = IsPayable(gateway);
  gatewayTipText->SetText(GatewayTip(gateway, assetKindFilter));
  gatewayPayBtn->Child<Label>("Text")->SetText(payable ? "前往支付" : "通道筹备中");
  if (!hasPending) gatewayPayBtn->SetInteractable(payable);
}

void RechargePayPopup::ShowManualChannel() {
  const size_t count = manualChannels.size();
  manualIndex = std::min(manualIndex, count - 1);
  const Reply& channel = manualChannels[manualIndex];
  const bool isFiat = IsFiatChannel(channel, assetKindFilter);
  channelSwitchText->SetText(
      fmt::format("{}  ({}/{})", ChannelCaption(channel), manualIndex + 1, count));

  SetField(rowCurrency, "币种", channel.TextOr("currency"));
  SetField(rowNetwork, isFiat ? "银行/渠道" : "协议/网络", channel.TextOr("networkOrBank"));
  SetField(rowName, "收款户名", channel.TextOr("accountName"));
  SetField(rowAccount, isFiat ? "账户号码" : "钱包地址", channel.TextOr("receiveAddress"));
  copyBtn->Child<Label>("Text")->SetText(isFiat ? "复制账号" : "复制地址");
  txInput->Placeholder()->SetText(isFiat ? "请输入转账流水号" : "请输入转账流水号 / TxID");

  const std::string remark = channel.TextOr("remark");
  const char* advice = isFiat ? "转账后填写流水号申请到账" : "转账后填写 TxID 申请到账";
  remarkText->SetText(remark.empty() ? advice : remark);
  LoadQr(channel.TextOr("qrUrl"));
  RelayoutManualBody(isFiat, count > 1);
  copyBtn->SetInteractable(true);
  txInput->SetInteractable(!submitting && !hasPending);
  LookUnusable(txInput->node, false);
  LookUnusable(submitBtn->node, false);
}

void RechargePayPopup::ShowNoManualChannel() {
  SetField(rowCurrency, "币种", "—");
  SetField(rowNetwork, "协议/网络", "—");
  SetField(rowAccount, "钱包地址", "暂无人工收款通道");
  remarkText->SetText(
      "暂无人工收款通道。请在管理后台配置收款账号，\n或切换到「在线支付」，或联系客服。");
  LoadQr("");
  RelayoutManualBody(false, false);
  // With no account there is nothing to copy and no transfer to number. The submit button still
  // answers, to say that there is no channel, but looks as unusable as the rest; a button that is
  // already off for a pending order is faint enough.
  copyBtn->SetInteractable(false);
  txInput->SetInteractable(false);
  LookUnusable(txInput->node, true);
  LookUnusable(submitBtn->node, submitBtn->IsInteractable());
}

void RechargePayPopup::StepChannel(int step) {
  const auto count = std::ssize(manualChannels);
  if (count < 2) return;
  manualIndex = (manualIndex + (count + step)) % count;
  RefreshContent();
}

void RechargePayPopup::OnCopy() {
  if (manualChannels.empty()) return;
  const std::string address = manualChannels[manualIndex].TextOr("receiveAddress");
  if (address.empty()) return PopupCommon::Show("无可复制内容");
  SystemClipboard::SetText(address);
  PopupCommon::Show("已复制");
}

}  // namespace quorvel
