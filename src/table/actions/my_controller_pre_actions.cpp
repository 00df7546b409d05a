// Moves chosen ahead of the turn. The server holds one at most, and makes it when the turn comes.

#include "core/net/net_mngr.h"
#include "engine/template/theme.h"
#include "engine/ui/widgets.h"
#include "table/actions/my_controller.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

// The values are those on the wire.
enum PreAction : int { kCancel = -1, kCheckOrFold, kCheck, kCall, kAllIn, kPreActionCount };

Color ColorOf(int code, bool isHeld, bool byServer) {
  const bool folds = code == kCheckOrFold;
  if (!isHeld) return folds ? UiTextCompat::TablePassIdle : UiTextCompat::TableAutoIdle;
  if (!byServer) return ThemeColor("preActionChosen");
  return ThemeColor(folds ? "preActionFoldHeld" : "preActionHeld");
}

}  // namespace

void MyController::WirePreActions() {
  constexpr const char* kNames[kPreActionCount] = {"pass", "autopass", "genzhu", "quanxia"};
  for (int code = 0; code < kPreActionCount; ++code) {
    preActions[code] = nomytrunTransform->Child<Button>(kNames[code]);
    preActions[code]->onClick.Connect(this, [this, code] { TapPreAction(code); });
  }
}

void MyController::OnNoSomeOneTurn(const Reply& push) {
  ads.Stop();
  HidePanels();
  nomytrunTransform->SetActive(true);

  // "1": nothing to call; "2": calling takes every chip; "3": a bet to call.
  const std::string type = push.TextOr("type");
  if (type == "1" || type == "2" || type == "3") {
    preActions[kCheckOrFold]->SetActive(type != "2");
    preActions[kCheck]->SetActive(type == "1");
    preActions[kAllIn]->SetActive(type == "2");
    preActions[kCall]->SetActive(type == "3");
  }
  if (type == "3") preActions[kCall]->Child<Label>("Text")->SetText(push.TextOr("genzhu"));
  MarkPreAction(push.Int("autoType").value_or(kCancel), true);
}

void MyController::TapPreAction(int code) {
  const int wanted = code == heldPreAction ? kCancel : code;
  NetMngr::Send("g/VMFoldPass", {std::to_string(wanted)});
  MarkPreAction(wanted, false);
}

void MyController::MarkPreAction(int held, bool byServer) {
  heldPreAction = held;
  for (int code = 0; code < kPreActionCount; ++code) {
    const Ref<Node> button = preActions[code]->node;
    button->Get<Image>()->SetColor(ColorOf(code, code == held, byServer));
    button->Child<Image>("Mark")->SetEnabled(code == held);
    // The held colours are pale, so their captions turn dark to stay readable.
    const bool onPale = code == held && (code != kCheckOrFold || !byServer);
    for (const char* name : {"Text", "Caption"}) {
      if (const Ref<Label> label = button->Find<Label>(name))
        label->SetColor(onPale ? ThemeColor("ground") : UiTextCompat::TableLabel);
    }
  }
}

}  // namespace quorvel
