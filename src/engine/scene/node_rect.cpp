/*
 * Turns a node's anchors, pivot, position and size delta into real rectangles and transforms, and
 * back again. Results are worked out on demand by recursing through the parents, so a change above
 * needs no update here. Setters store through Change, which asks for a redraw only when the value
 * differs.
 */
#include "engine/scene/node.h"

namespace quorvel {
namespace {

constexpr Vec2 kOne{1, 1};

}  // namespace

template <class Value>
void Node::Change(Value& field, Value value) {
  if (field == value) return;
  field = value;
  Redraw();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  Change(place.anchorMin, min);
  Change(place.anchorMax, max);
}

void Node::SetPivot(Vec2 pivot) { Change(place.pivot, pivot); }
void Node::SetPosition(Vec2 position) { Change(place.position, position); }
void Node::SetSizeDelta(Vec2 sizeDelta) { Change(place.sizeDelta, sizeDelta); }
void Node::SetScale(Vec2 scale) { Change(place.scale, scale); }
void Node::SetRotation(float degrees) { Change(place.rotation, degrees); }

// With position 10, size delta 100 and pivot 0.5, the offsets are -40 and 60; SetOffsets turns
// these back into 100 and 10.
Vec2 Node::OffsetMin() const { return place.position - place.sizeDelta * place.pivot; }
Vec2 Node::OffsetMax() const { return place.position + place.sizeDelta * (kOne - place.pivot); }

void Node::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  SetPosition(min + (max - min) * place.pivot);
}

void Node::Stretch(Insets insets) {
  SetAnchors({0, 0}, kOne);
  // Right and top are negated because they are measured from the far anchor. In a parent 200 wide,
  // insets of 10 and 20 give a size delta of -30 and a width of 170.
  SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

void Node::CopyRect(const Ref<Node>& source) {
  SetAnchors(source->AnchorMin(), source->AnchorMax());
  SetPivot(source->Pivot());
  SetPosition(source->Position());
  SetSizeDelta(source->SizeDelta());
}

Vec2 Node::Size() const {
  const Vec2 span = place.anchorMax - place.anchorMin;
  // Anchors that coincide take nothing from the parent, which saves the recursion. With anchors 0
  // and 0.5, a parent 200 wide and a size delta of 20, the width is 120.
  return parent && span != Vec2{} ? parent->Size() * span + place.sizeDelta : place.sizeDelta;
}

void Node::SetSize(Vec2 size) {
  SetSizeDelta(size - ParentRect().Size() * (place.anchorMax - place.anchorMin));
}

void Node::SetSize(Axis axis, float size) {
  Vec2 sizeDelta = place.sizeDelta;
  sizeDelta[axis] = size - (ParentRect().Size() * (place.anchorMax - place.anchorMin))[axis];
  SetSizeDelta(sizeDelta);
}

Vec2 Node::LocalPosition() const { return AnchorPoint(ParentRect()) + place.position; }

void Node::SetLocalPosition(Vec2 position) { SetPosition(position - AnchorPoint(ParentRect())); }

void Node::SetCanvasPosition(Vec2 position) {
  // The inverse brings the canvas point into the parent's space, whose origin is the parent's
  // pivot.
  SetLocalPosition(parent ? parent->ToCanvas().Inverse().Apply(position) : position);
}

Transform Node::ToCanvas() const {
  const Transform own = TransformIn(ParentRect());
  return parent ? parent->ToCanvas() * own : own;
}

Rect Node::ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }

Vec2 Node::AnchorPoint(const Rect& parentRect) const {
  // The pivot picks a point between the anchors: with anchors 0 and 1, pivot 0.25 and a parent
  // from -100 to 100, that point is -50.
  const Vec2 fraction = place.anchorMin + (place.anchorMax - place.anchorMin) * place.pivot;
  return parentRect.min + parentRect.Size() * fraction;
}

Rect Node::RectIn(const Rect& parentRect) const {
  const Vec2 size = parentRect.Size() * (place.anchorMax - place.anchorMin) + place.sizeDelta;
  // The pivot is the origin: size 100 and pivot 0.25 give -25 to 75.
  return {-(size * place.pivot), size * (kOne - place.pivot)};
}

Transform Node::TransformIn(const Rect& parentRect) const {
  return Transform::From(AnchorPoint(parentRect) + place.position, place.scale, place.rotation);
}

}  // namespace quorvel
