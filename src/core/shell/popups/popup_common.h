#pragma once

#include "core/shell/popups/base_popup.h"

namespace quorvel {

class Button;
class Label;
class Reply;
enum class NoMessage;

// Everything about a dialog but its message.
struct DialogOptions {
  Callback<> animCallback = {};  // when it has popped in
  bool showCancel = false;
  Callback<> sureCallback = {};
  Callback<> cancelCallback = {};
  bool autoHide = true;  // either button closes it, after its callback
};

// The common dialog: a message with OK, and perhaps Cancel. A new message replaces the one shown
// and hides the wait overlay. The dialog outlives scenes, so a callback either has an owner and is
// dropped with it, or captures nothing.
class PopupCommon : public BasePopup {
 public:
  static void Show(std::string_view message);
  static void Show(std::string_view message, void (*onOk)());
  static void Show(std::string_view message, Ref<Object> owner, std::function<void()> onOk);
  // The reply's "message"; or the fallback where it has none, by the rule `when`.
  static void ShowReply(const Reply& reply);
  static void ShowReply(const Reply& reply, std::string_view fallback, NoMessage when);
  // Both give the question's number, by which it can be closed again.
  static int Confirm(std::string_view message, void (*onOk)());
  static int Confirm(std::string_view message, Ref<Object> owner, std::function<void()> onOk,
                     std::function<void()> onCancel = {});
  // Closes the dialog while it still shows that question, and not a message shown after it.
  static void CloseIfShowing(int question);

  // Shortens a long text, and hides database errors and exceptions behind fixed ones.
  static std::string FormatUserMessage(std::string_view message);

  using BasePopup::ShowView;
  void ShowView(std::string_view message, DialogOptions newOptions = {});

  static inline Ref<PopupCommon> mng;

 private:
  void OnCreate() override;
  void OnBtnSureClick() { Answer(options.sureCallback); }
  void OnBtnCancelClick() { Answer(options.cancelCallback); }
  void Answer(const Callback<>& callback);

  Ref<Label> textMessge;  // the question
  Ref<Button> btnSure;
  Ref<Button> btnCancel;
  float btnSureStartPosX = 0;
  DialogOptions options;
  int shownCount = 0;  // every message shown so far, numbered from 1
};

}  // namespace quorvel
