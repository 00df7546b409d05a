#pragma once

#include "core/net/reply.h"
#include "core/shell/popups/base_popup.h"
#include "engine/render/sprite.h"

namespace quorvel {

class Button;
class Image;
class InputField;
class Label;

// Pays for one diamond package: by a manual transfer whose reference the user submits for approval,
// or on a payment page in the browser. It builds its own screen, and never changes a balance.
class RechargePayPopup : public BasePopup {
 public:
  // The popup under `parent`, built there if there is none.
  static Ref<RechargePayPopup> Ensure(const Ref<Node>& parent);
  // The hall's popup, or else the table's; empty in any other scene.
  static Ref<RechargePayPopup> ResolveActive();

  // An empty count or amount is looked up in the shop's list.
  void ShowForPackage(std::string pkgId, std::string diamondCount, std::string amount,
                      std::string_view assetKind, bool preferOnline);
  void OnChannels(const Reply& reply);
  void OnCreateOrder(const Reply& reply);

 private:
  // One line of a channel's details.
  struct FieldRow {
    Ref<Node> root;
    Ref<Label> label;
    Ref<Label> value;
  };

  static constexpr size_t kLongestReference = 128;

  // Tabs and channels.
  void EnsureLocalGatewayPlaceholder();
  void OnTabManual() { ShowTab(false); }
  void OnTabGateway() { ShowTab(true); }
  void ShowTab(bool gateway);
  void RefreshTabs();
  void RefreshSummary();
  void RefreshContent();
  void BlankContent();
  void ShowGatewayChannel();
  void ShowManualChannel();
  void ShowNoManualChannel();
  void OnPrevChannel() { StepChannel(-1); }
  void OnNextChannel() { StepChannel(1); }
  void StepChannel(int step);
  void OnCopy();

  // The order.
  void OnSubmit();
  void SubmitOnline();
  void SubmitManual();
  void SendOrder(const std::string& configId, const std::string& reference);
  bool OpenPayPage(const std::string& payUrl);
  void SetSubmitEnabled(bool usable);
  void ApplyPendingLabels();
  void ShowGatewayStatus(const std::string& msg, const std::string& address = {});

  // The screen.
  void OnCreate() override;
  void BuildUi();
  void BuildHeader();
  void BuildManualPane();
  void BuildTxInput();
  void BuildGatewayPane();
  FieldRow AddField(std::string name, bool isAccount);
  static void SetField(const FieldRow& row, std::string_view label, std::string_view value);
  // Gives the place of the next row.
  static float PlaceField(const FieldRow& row, float y);
  void RelayoutManualBody(bool isFiat, bool multiChannel);
  void RestyleAfterRepair();
  void OnCloseClicked() { HideView(); }

  // The receiving QR picture.
  void BuildQr();
  void LoadQr(const std::string& url);
  void OnQrClicked();
  void HideQrPreview() { qrPreviewOverlay->SetActive(false); }
  void OnSaveQr();

  std::string packageId;
  std::string diamond;
  std::string rmb;  // the price, in dollars
  std::string assetKindFilter;
  bool preferOnlineTab = false;
  std::vector<Reply> manualChannels;
  std::vector<Reply> gatewayChannels;
  size_t manualIndex = 0;
  bool onGatewayTab = false;
  bool hasPending = false;  // the server holds an order of this user's
  bool submitted = false;   // an order was accepted since the popup opened
  bool submitting = false;  // an order is unanswered

  Ref<Node> panel;
  Ref<Label> titleText;
  Ref<Label> summaryText;
  Ref<Label> tabManualLabel;
  Ref<Label> tabGatewayLabel;

  Ref<Node> manualPane;
  Ref<Node> switcher;
  Ref<Label> channelSwitchText;
  FieldRow rowCurrency;
  FieldRow rowNetwork;
  FieldRow rowName;
  FieldRow rowAccount;
  Ref<Button> copyBtn;
  Ref<Label> remarkText;
  Ref<InputField> txInput;
  Ref<Button> submitBtn;

  Ref<Node> gatewayPane;
  Ref<Label> gatewayTipText;
  Ref<Button> gatewayPayBtn;

  Ref<Image> qrImage;
  Ref<Label> qrHint;
  Job qrLoad;
  Ref<Node> qrPreviewOverlay;
  Ref<Image> qrPreviewImage;
};

}  // namespace quorvel
