#include "core/shell/popups/popup_common.h"

#include "core/net/reply.h"
#include "core/shell/scenes/waitting.h"
#include "engine/base/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

constexpr const char* kGeneralFailure = "操作失败，请稍后重试";
constexpr size_t kLongestMessage = 120;
constexpr size_t kLongestReason = 80;
constexpr int kLeastFontSize = 28;

bool IsDatabaseError(std::string_view text) {
  return ContainsAny(ToLower(text), {"unknown column", "sqlsyntax"}) ||
         ContainsAny(text, {"Error updating database", "### Error"});
}

bool HasRawReason(std::string_view text) {
  for (const std::string_view prefix : {"操作失败:", "操作失败："}) {
    if (!text.starts_with(prefix)) continue;
    const std::string reason = Trim(text.substr(prefix.size()));
    return TextLength(reason) > kLongestReason || ContainsAny(reason, {"Exception", "###"});
  }
  return false;
}

}  // namespace

QUORVEL_COMPONENT(PopupCommon);

void PopupCommon::Show(std::string_view message) { mng->ShowView(message); }

void PopupCommon::Show(std::string_view message, void (*onOk)()) { Show(message, mng, onOk); }

void PopupCommon::Show(std::string_view message, Ref<Object> owner, std::function<void()> onOk) {
  mng->ShowView(message, {.sureCallback = {std::move(owner), std::move(onOk)}});
}

void PopupCommon::ShowReply(const Reply& reply) { Show(reply.Message()); }

void PopupCommon::ShowReply(const Reply& reply, std::string_view fallback, NoMessage when) {
  Show(reply.MessageOr(fallback, when));
}

int PopupCommon::Confirm(std::string_view message, void (*onOk)()) {
  return Confirm(message, mng, onOk);
}

int PopupCommon::Confirm(std::string_view message, Ref<Object> owner, std::function<void()> onOk,
                         std::function<void()> onCancel) {
  mng->ShowView(message, {.showCancel = true,
                          .sureCallback = {owner, std::move(onOk)},
                          .cancelCallback = {owner, std::move(onCancel)}});
  return mng->shownCount;
}

void PopupCommon::CloseIfShowing(int question) {
  if (!mng || question != mng->shownCount || !mng->IsOpen()) return;
  // Its buttons answer nothing while it fades.
  mng->options = {};
  if (mng->IsAnimating()) return mng->SetActive(false);
  mng->HideView();
}

std::string PopupCommon::FormatUserMessage(std::string_view message) {
  const std::string text = Trim(message);
  if (IsDatabaseError(text)) {
    return ContainsAny(ToLower(text), {"service_telegram", "service_line", "service_whatsapp"})
               ? "开局失败：数据库缺少俱乐部联络字段，请执行 sql/alter_club_sea_contacts.sql 后重试"
               : "开局失败：数据库结构异常，请联系管理员检查后重试";
  }
  if (text.empty() || HasRawReason(text)) return kGeneralFailure;
  return TextLength(text) > kLongestMessage ? CutText(text, kLongestMessage - 3) + "..." : text;
}

void PopupCommon::ShowView(std::string_view message, DialogOptions newOptions) {
  Waitting::SafeHide();
  FinishHiding();
  ++shownCount;
  options = std::move(newOptions);
  btnSure->node->SetX(options.showCancel ? btnSureStartPosX : 0);
  btnCancel->SetActive(options.showCancel);
  UiTextCompat::RestyleDialogButton(btnSure, "确定", false);
  UiTextCompat::RestyleDialogButton(btnCancel, "取消", true);

  textMessge->SetText(FormatUserMessage(message));
  UiTextCompat::EnsureVisibleLabel(textMessge, kLeastFontSize);
  textMessge->SetWide(WideText::Wrap);
  textMessge->SetTall(TallText::Truncate);
  BasePopup::ShowView(options.animCallback);
}

void PopupCommon::OnCreate() {
  if (!mng) mng = this;
  CanClickMask = false;
  textMessge = Child<Label>("Message");
  btnSure = Child<Button>("Buttons/SureBtn");
  btnCancel = Child<Button>("Buttons/CancelBtn");
  btnSureStartPosX = btnSure->node->Position().x;
  btnSure->onClick.Connect(this, &PopupCommon::OnBtnSureClick);
  btnCancel->onClick.Connect(this, &PopupCommon::OnBtnCancelClick);
  SetActive(false);
}

void PopupCommon::Answer(const Callback<>& callback) {
  callback();
  // A callback that showed another message has started a pop-in, which keeps the dialog open.
  if (options.autoHide && !IsAnimating()) HideView();
}

}  // namespace quorvel
