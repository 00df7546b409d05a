#include "engine/ui/builder.h"

#include "engine/template/theme.h"
#include "engine/ui/widgets.h"

namespace quorvel {
namespace {

constexpr Insets kFieldInsets{20, 4, 20, 4};

}  // namespace

Builder& Builder::Stretch(Insets insets) { return Between({0, 0}, {1, 1}, insets); }

Builder& Builder::AcrossTop(float top, float height, float inset) {
  node->SetPivot({0.5f, 1});
  return Between({0, 1}, {1, 1}, {inset, top, inset, -top - height});
}

Builder& Builder::AcrossBottom(float bottom, float height, float inset) {
  node->SetPivot({0.5f, 0});
  return Between({0, 0}, {1, 0}, {inset, -bottom - height, inset, bottom});
}

Builder& Builder::At(Vec2 anchor, Vec2 position, Vec2 size) {
  node->SetAnchors(anchor, anchor);
  node->SetPivot(anchor);
  node->SetPosition(position);
  node->SetSizeDelta(size);
  return *this;
}

Builder& Builder::Between(Vec2 anchorMin, Vec2 anchorMax, Insets insets) {
  node->SetAnchors(anchorMin, anchorMax);
  node->SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
  return *this;
}

Builder& Builder::Pivot(Vec2 pivot) {
  const Vec2 min = node->OffsetMin();
  const Vec2 max = node->OffsetMax();
  node->SetPivot(pivot);
  node->SetOffsets(min, max);
  return *this;
}

Ref<Image> Builder::AsImage(Color color, float radius) {
  Ref<Image> image = node->GetOrAdd<Image>();
  image->SetColor(color);
  image->SetRadius(radius);
  return image;
}

Ref<Image> Builder::AsPicture(const Sprite& sprite, Color color) {
  Ref<Image> image = AsImage(color);
  image->SetSprite(sprite);
  image->SetKeepsAspect(true);
  image->SetTakesHits(false);
  return image;
}

Ref<Label> Builder::AsLabel(std::string_view text, int fontSize, Color color, Align align) {
  Ref<Label> label = node->GetOrAdd<Label>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetAlign(align);
  return label;
}

Ref<Button> Builder::AsButton(Color background, float radius) {
  AsImage(background, radius);
  return node->GetOrAdd<Button>();
}

Ref<Button> Builder::AsButton(std::string_view caption, int fontSize, Color captionColor,
                              Color background, float radius) {
  FindOrBuild(node, "Text").AsLabel(caption, fontSize, captionColor);
  return AsButton(background, radius);
}

Ref<InputField> Builder::AsInputField(std::string_view placeholder, int fontSize, Color background,
                                      float radius) {
  const auto label = [&](const char* name, std::string_view text, const char* color) {
    return FindOrBuild(node, name)
        .Stretch(kFieldInsets)
        .AsLabel(text, fontSize, ThemeColor(color), Align::Left);
  };
  AsImage(background, radius);
  const Ref<Label> hint = label("Placeholder", placeholder, "faint");
  Ref<InputField> field = node->GetOrAdd<InputField>();
  field->SetLabels(label("Text", "", "text"), hint);
  return field;
}

Ref<ScrollView> Builder::AsScrollView() {
  AsImage(kClear);
  const Ref<Node> viewport = FindOrBuild(node, "Viewport").node;
  viewport->GetOrAdd<RectClip>();
  Ref<ScrollView> view = node->GetOrAdd<ScrollView>();
  view->SetContent(FindOrBuild(viewport, "Content").AcrossTop(0, 0).node);
  return view;
}

Builder Build(const Ref<Node>& parent, std::string name) {
  return Builder(parent->AddChild(std::move(name))).Stretch();
}

Builder FindOrBuild(const Ref<Node>& parent, std::string name) {
  const Ref<Node> found = parent->Find(name);
  return found ? Builder(found) : Build(parent, std::move(name));
}

}  // namespace quorvel
