// The recharge popup's order: what is sent, and what its reply does.
#include <utility>

#include "core/net/net_mngr.h"
#include "core/shell/http/safe_open_url.h"
#include "core/shell/popups/popup_common.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/ui/widgets.h"
#include "personal/recharge/recharge_pay_popup.h"
#include "personal/recharge/recharge_rules.h"

namespace quorvel {

void RechargePayPopup::OnSubmit() {
  if (submitting) return ShowGatewayStatus("正在创建支付链接，请稍候…");
  if (submitted || hasPending) {
    ShowGatewayStatus("您有订单正在处理中。请到管理后台审核/拒绝该待支付单后再试。");
    return PopupCommon::Show("您有订单正在处理中");
  }
  if (packageId.empty()) {
    ShowGatewayStatus("套餐无效");
    return PopupCommon::Show("套餐无效");
  }
  onGatewayTab ? SubmitOnline() : SubmitManual();
}

void RechargePayPopup::SubmitOnline() {
  std::string configId = gatewayChannels.empty() ? "" : gatewayChannels.front().TextOr("configId");
  if (configId.empty()) configId = GatewayPlaceholder(assetKindFilter).Text("configId");
  ShowGatewayStatus("正在创建支付链接…");
  SendOrder(configId, "");
}

void RechargePayPopup::SubmitManual() {
  if (manualChannels.empty()) return PopupCommon::Show("暂无人工通道");
  const std::string reference = Trim(txInput->Text());
  if (reference.empty()) return PopupCommon::Show("请填写转账流水号/TxID");
  if (TextLength(reference) > kLongestReference) return PopupCommon::Show("流水号过长");
  const std::string configId = manualChannels[manualIndex].TextOr("configId");
  if (configId.empty()) return PopupCommon::Show("通道无效");
  SendOrder(configId, reference);
}

void RechargePayPopup::SendOrder(const std::string& configId, const std::string& reference) {
  submitting = NetMngr::TrySend("g/QDCreateRechargeOrder", {configId, packageId, reference});
  SetSubmitEnabled(!submitting);
  if (submitting) return;
  ShowGatewayStatus("未连接到服务器，无法下单");
  PopupCommon::Show("未连接到服务器");
}

// An order reply while none is unanswered is a server's push, and opens nothing.
void RechargePayPopup::OnCreateOrder(const Reply& reply) {
  if (!std::exchange(submitting, false))
    return LogWarning("[RechargePay] 收到未请求的下单结果，已忽略");
  submitted = reply.Succeeded();
  if (!submitted) {
    const std::string reason = reply.MessageOr("提交失败", NoMessage::Absent);
    ShowGatewayStatus(reason);
    if (!hasPending) SetSubmitEnabled(true);
    return PopupCommon::Show(reason);
  }
  hasPending = true;
  SetSubmitEnabled(false);
  ApplyPendingLabels();
  if (ToUpper(reply.TextOr("channelType")) == "GATEWAY" && !OpenPayPage(reply.TextOr("payUrl"))) {
    return PopupCommon::Show("支付链接无效");
  }
  // The dialog would word an empty message as a failure.
  PopupCommon::ShowReply(reply, "已提交，等待审核到账", NoMessage::Blank);
}

// False only for an address that must not be opened.
bool RechargePayPopup::OpenPayPage(const std::string& payUrl) {
  if (payUrl.empty()) {
    ShowGatewayStatus("下单成功但未返回支付链接，请查看服务端日志");
    return true;
  }
  const bool opened = SafeOpenUrl::OpenHttpOrHttps(payUrl);
  ShowGatewayStatus(opened ? "已创建支付链接，正在打开浏览器…" : "支付链接无效：", payUrl);
  return opened;
}

void RechargePayPopup::SetSubmitEnabled(bool usable) {
  submitBtn->SetInteractable(usable);
  gatewayPayBtn->SetInteractable(usable);
  txInput->SetInteractable(usable);
  if (!usable) return;
  submitBtn->Child<Label>("Text")->SetText("我已转账，申请到账");
  gatewayPayBtn->Child<Label>("Text")->SetText("前往支付");
}

void RechargePayPopup::ApplyPendingLabels() {
  submitBtn->Child<Label>("Text")->SetText("订单处理中");
  gatewayPayBtn->Child<Label>("Text")->SetText("订单处理中");
}

// A payment address carries its order's token, so it is shown and never logged.
void RechargePayPopup::ShowGatewayStatus(const std::string& msg, const std::string& address) {
  if (msg.empty()) return;
  gatewayTipText->SetText(address.empty() ? msg : msg + "\n" + address);
  LogInfo("[RechargePay] {}", msg);
}

}  // namespace quorvel
