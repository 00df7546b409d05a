#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/widget.h"

namespace quorvel {

// How a child wants to be treated by its parent's layout.
class LayoutElement : public Component {
 public:
  // Above 0, its share of the room that the other children leave.
  float Flex() const { return flex; }
  void SetFlex(float value);
  // An ignored child keeps its own place.
  bool IsIgnored() const { return ignored; }
  void SetIgnored(bool value);

  const LayoutElement* AsLayoutElement() const final { return this; }

 private:
  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Component> Copy() const override;
  // The layout around the node places it anew.
  void Relayout();

  float flex = 0;
  bool ignored = false;
};

// Gives its node the size that the label, picture or layout on it prefers.
class ContentFitter : public Widget {
 public:
  ContentFitter() = default;
  ContentFitter(bool width, bool height) : fitsWidth(width), fitsHeight(height) {}

  bool Arrange(Axis axis) override;

  bool FitsWidth() const { return fitsWidth; }
  bool FitsHeight() const { return fitsHeight; }
  void SetFits(Axis axis, bool value) { Change(axis == kX ? fitsWidth : fitsHeight, value); }
  Vec2 MinSize() const { return minSize; }
  void SetMinSize(Vec2 value) { Change(minSize, value); }
  Vec2 MaxSize() const { return maxSize; }
  void SetMaxSize(Vec2 value) { Change(maxSize, value); }

 private:
  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Component> Copy() const override;

  bool fitsWidth = false;
  bool fitsHeight = false;
  Vec2 minSize;
  Vec2 maxSize{1e9f, 1e9f};
};

// Places the shown children of its node.
class Layout : public Widget {
 public:
  void SetPadding(Insets value) { Change(padding, value); }
  void SetSpacing(float value) { Change(spacing, Vec2{value, value}); }
  void SetSpacing(Vec2 value) { Change(spacing, value); }
  // Where the children lie when they leave room.
  void SetAlign(Align value) { Change(align, value); }

  bool PlacesChildren() const final { return true; }

 protected:
  struct Item {
    Node* node;
    float flex;
  };

  void Configure(const Attributes& attributes) override;
  std::vector<Item> Items() const;
  float PaddingSum(Axis axis) const;
  // The distance from the left or top edge at which a run of that length begins.
  float Start(Axis axis, float length) const;
  // True when the size changed.
  static bool Put(Node& item, Axis axis, float start, float size);

  Insets padding;
  Vec2 spacing;
  Align align = Align::TopLeft;
};

// Lines the children up along one axis. Across it, each keeps its own anchors unless told.
class LinearLayout : public Layout {
 public:
  enum class Across { Own, Aligned, Stretched };

  Axis Direction() const { return direction; }
  void SetAcross(Across value) { Change(across, value); }

  std::optional<float> PreferredSize(Axis axis) override;
  bool Arrange(Axis axis) override;

 protected:
  explicit LinearLayout(Axis direction) : direction(direction) {}

 private:
  void Configure(const Attributes& attributes) override;
  bool ArrangeAlong();
  bool ArrangeAcross(Axis axis);
  float FixedLength(const std::vector<Item>& items) const;

  Axis direction;
  Across across = Across::Own;
};

class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(kY) {}

 private:
  std::unique_ptr<Component> Copy() const override;
};

class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(kX) {}

 private:
  std::unique_ptr<Component> Copy() const override;
};

// Rows of equal cells, filled from the top left.
class GridLayout : public Layout {
 public:
  // A width of 0 shares the node's width among the columns.
  void SetCellSize(Vec2 value) { Change(cellSize, value); }
  // 0 takes as many as fit.
  void SetColumns(int value) { Change(columns, value); }

  std::optional<float> PreferredSize(Axis axis) override;
  bool Arrange(Axis axis) override;

 private:
  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Component> Copy() const override;
  int ColumnCount() const;
  Vec2 Cell() const;
  float Length(Axis axis, int itemCount) const;

  Vec2 cellSize{100, 100};
  int columns = 0;
};

}  // namespace quorvel
