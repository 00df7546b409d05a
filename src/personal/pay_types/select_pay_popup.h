#pragma once

#include <array>

#include "core/net/reply.h"
#include "core/shell/popups/base_popup.h"
#include "engine/render/sprite.h"

namespace quorvel {

class Image;
class Label;

// Asks how a diamond package is to be paid: first a category, then one of its modes. Each level
// offers its first two entries.
class SelectPayPopup : public BasePopup {
 public:
  // The hall's chooser, or else the table's; empty in any other scene.
  static Ref<SelectPayPopup> InScene();
  // "FIAT", "CRYPTO" or the empty text.
  static std::string ResolveOfflineAssetKind(std::string_view modeCode, const Reply& category);

  // The art for a key of the server's, or a painted glyph; nothing for an empty key.
  static Sprite ResolveIcon(std::string_view key);
  // "fiat", "offline", "online" or "crypto"; a key of no family is only trimmed and lower-cased.
  static std::string NormalizePayIconKey(std::string_view key);
  static Sprite BuildFallbackIcon(std::string_view key);

  using BasePopup::ShowView;
  void ShowView(const std::string& packageId);
  void OnPayChannels(const Reply& reply);

 private:
  void OnCreate() override;
  void ShowLevel1();
  void ShowLevel2(const Reply& category);
  void ShowSlots(const std::vector<Reply>& entries);
  static void SetIcon(const Ref<Image>& image, std::string_view iconKey, std::string_view fallback);
  std::string_view FallbackKey(const Reply& entry, size_t index) const;
  void OnSlotClick(size_t index);
  void Pay(const Reply& mode);
  void OnBackOrCancel();

  std::string id;  // of the package
  std::vector<Reply> categories;
  int level = 1;
  Reply currentCategory;
  std::vector<Reply> currentModes;

  std::array<Ref<Node>, 2> slots;
  std::array<Vec2, 2> origins;
  Ref<Label> titleText;
  Ref<Label> cancelLabel;
};

}  // namespace quorvel
