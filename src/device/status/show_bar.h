#pragma once

#include <cstdint>
#include <memory>

namespace quorvel {

// The system's status bar. Its state lasts for the whole run; only changes reach the platform.
class ShowBar {
 public:
  enum class States { Unknown, Visible, VisibleOverContent, TranslucentOverContent, Hidden };

  static States statusBarState() { return Get().state; }
  static void SetStatusBarState(States value);
  static bool dimmed() { return Get().isDimmed; }
  static void SetDimmed(bool value);
  // ARGB.
  static uint32_t statusBarColor() { return Get().color; }
  static void SetStatusBarColor(uint32_t value);
  // Forgets what the platform has been told, for a new one.
  static void Reset() { instance.reset(); }

 private:
  ShowBar();
  static ShowBar& Get();

  void applyUIStates();
  void applyUIColors() const;
  void setFlags(uint32_t flags);
  void setSystemUiVisibility(uint32_t visibility);
  uint32_t WindowFlags() const;
  uint32_t Visibility() const;

  static std::unique_ptr<ShowBar> instance;

  States state = States::Unknown;
  bool isDimmed = false;
  uint32_t color;
  bool isTranslucent = false;  // hiding keeps the translucency of the last shown state
  uint32_t flagsValue = 0;
  uint32_t systemUiVisibilityValue = 0;
};

}  // namespace quorvel
