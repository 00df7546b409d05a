#pragma once

#include <deque>

#include "core/net/reply.h"
#include "engine/scene/component.h"

namespace quorvel {

class InputField;
class Label;

// Sets the account's first login password, or changes it. It outlives scenes, so that a late reply
// still counts; its dialog belongs to the scene that it was last shown in.
class SetLoginPasswordPopup : public Component {
 public:
  static void Show();
  static void Hide();
  static void OnServerResult(const Reply& reply);

  static inline Ref<SetLoginPasswordPopup> _instance;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void EnsureUiOnCurrentCanvas();
  void BuildUi(const Ref<Node>& canvas);
  void Open();
  void Close();
  // What is wrong with the input; empty when it can be sent.
  std::string_view FindProblem() const;
  void OnSubmit();
  void ApplyResult(const Reply& reply);
  void ShowTip(std::string_view text);

  Ref<Node> root;
  Ref<InputField> oldPwdInput;  // only in change mode
  Ref<InputField> pwdInput;
  Ref<InputField> confirmInput;
  Ref<Label> tip;
  bool changeMode = false;
  bool waiting = false;
  float waitTimer = 0;
  // The new passwords of the unanswered requests, oldest first: a reply does not repeat its own.
  // The server answers each request in turn, so a request that timed out still owns the next reply;
  // a lost connection ends them all.
  std::deque<std::string> unanswered;
};

}  // namespace quorvel
