#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace quorvel {

class Button;

// Turns the loose rows of a club form into one scrolled column of titled sections. A row keeps its
// node, at "FormScroll/Viewport/Content/Sec_ROW/Body/ROW". Rows that a form lacks are passed over.
class ClubFormScrollUi {
 public:
  static constexpr char ScrollName[] = "FormScroll";

  // Builds or repairs the column and scrolls it to its top. It may run any number of times.
  static void Ensure(const Ref<Node>& panel);
  // For after a row has changed its height.
  static void RefreshStack(const Ref<Node>& panel);
  // Rewrites the cost and the balance from the digits that their labels hold.
  static void RefreshDiamondRow(const Ref<Node>& panel);
  static Ref<Button> FindSaveButton(const Ref<Node>& panel);

 private:
  static constexpr float kInputHeight = 72;

  // These give an empty Ref for what the column does not have yet.
  static Ref<Node> FindContent(const Ref<Node>& panel);
  static Ref<Node> FindBody(const Ref<Node>& panel, const std::string& row);
  static Ref<Node> FindRow(const Ref<Node>& panel, const std::string& row);

  static float EstimateHeight(const Ref<Node>& node);
  static void StretchInParent(const Ref<Node>& node, float leastHeight);
  static void NormalizeInputRowInBody(const Ref<Node>& row);
  static void WrapAndReparent(const Ref<Node>& panel);
  static void EnsureSaveButtonInScroll(const Ref<Node>& panel);
  static float MeasureSectionBody(const Ref<Node>& section);

  static void PolishSections(const Ref<Node>& panel);
  static void SplitMisplacedContactRows(const Ref<Node>& panel);
  static void MoveContactRowToSection(const Ref<Node>& panel, const std::string& name);
  static void DedupeContactRows(const Ref<Node>& panel);
  static void EnsureContactPlaceholders(const Ref<Node>& panel);
  static void LayoutContactSectionBodies(const Ref<Node>& panel);
  static void RestoreCostBalanceRow(const Ref<Node>& row);
};

}  // namespace quorvel
