#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/text/text_block.h"

namespace quorvel {

class Button;
class Image;
class InputField;
class Label;
class ScrollView;

// Makes a piece of a screen in code: place the node, then say what it is.
//
//   Build(section, "Title").AcrossTop(0, 28, 4).AsLabel("联络", 24, gold, Align::Left);
class Builder {
 public:
  explicit Builder(Ref<Node> node) : node(std::move(node)) {}

  Builder& Stretch(Insets insets = {});
  // A band over the parent's width, less `inset` on either side, with its pivot on that edge.
  Builder& AcrossTop(float top, float height, float inset = 0);
  Builder& AcrossBottom(float bottom, float height, float inset = 0);
  // Both anchors and the pivot at one point of the parent.
  Builder& At(Vec2 anchor, Vec2 position, Vec2 size);
  Builder& Centered(Vec2 position, Vec2 size) { return At({0.5f, 0.5f}, position, size); }
  // A box between two anchors, less the insets.
  Builder& Between(Vec2 anchorMin, Vec2 anchorMax, Insets insets = {});
  // Leaves the rectangle where it is.
  Builder& Pivot(Vec2 pivot);

  // These reuse a widget that the node already has.
  Ref<Image> AsImage(Color color, float radius = 0);
  // Keeps the picture's shape, and takes no hits.
  Ref<Image> AsPicture(const Sprite& sprite, Color color = kWhite);
  Ref<Label> AsLabel(std::string_view text, int fontSize, Color color, Align align = Align::Center);
  Ref<Button> AsButton(Color background, float radius = 0);
  // The caption is the child "Text".
  Ref<Button> AsButton(std::string_view caption, int fontSize, Color captionColor, Color background,
                       float radius = 0);
  Ref<InputField> AsInputField(std::string_view placeholder, int fontSize, Color background,
                               float radius = 0);
  // Vertical, with a clipped "Viewport" and a "Content" across its top.
  Ref<ScrollView> AsScrollView();

  const Ref<Node> node;
};

// A new last child that fills its parent.
Builder Build(const Ref<Node>& parent, std::string name);
// The child of that name, made if there is none.
Builder FindOrBuild(const Ref<Node>& parent, std::string name);
// Places a node that exists.
inline Builder Place(const Ref<Node>& node) { return Builder(node); }

}  // namespace quorvel
