#include "engine/ui/label.h"

#include <cmath>

#include "engine/base/strings.h"
#include "engine/template/attributes.h"
#include "engine/template/theme.h"

namespace quorvel {
namespace {

// Sizes worked out along different paths differ in their last bits.
bool IsSameBox(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 0.01f; }

}  // namespace

QUORVEL_COMPONENT(Label);

void Label::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  ForgetLayout();
  Redraw();
}

std::string Label::ShownText() const { return style.markup ? StripMarkup(text) : text; }

void Label::AllowOverflow() {
  if (style.wide == WideText::Wrap) SetWide(WideText::Overflow);
  SetTall(TallText::Overflow);
}

std::optional<float> Label::PreferredSize(Axis axis) {
  if (axis == kY) return Block(node->Size()).Size().y;
  if (!naturalWidth) {
    TextStyle unbroken = style;
    unbroken.wide = WideText::Overflow;
    naturalWidth = std::ceil(TextBlock(text, unbroken, {}).Size().x);
  }
  return naturalWidth;
}

const TextBlock& Label::Block(Vec2 box) {
  if (!blockBox || !IsSameBox(*blockBox, box)) {
    block = TextBlock(text, style, box);
    blockBox = box;
  }
  return block;
}

void Label::SetCustomPaint(Callback<Painter&, const Rect&> paint) {
  customPaint = std::move(paint);
  Redraw();
}

void Label::Paint(Painter& painter, const Rect& rect) {
  if (customPaint) return customPaint(painter, rect);
  if (text.empty() || DrawnColor().a <= 0) return;
  Block(rect.Size()).Draw(painter, rect.min, DrawnColor(), outline);
}

std::unique_ptr<Component> Label::Copy() const {
  auto copy = std::make_unique<Label>(*this);
  copy->customPaint = {};
  return copy;
}

void Label::ForgetLayout() {
  blockBox.reset();
  naturalWidth.reset();
}

void Label::Configure(const Attributes& attributes) {
  SetColor(ThemeColor("text"));
  style.size = static_cast<int>(ThemeSize("body"));
  Graphic::Configure(attributes);
  if (attributes.Read("text", text)) text = ReplaceAll(text, "\\n", "\n");
  attributes.Read("fontSize", style.size);
  attributes.Read("bold", style.bold);
  attributes.Read("markup", style.markup);
  attributes.Read("lineSpacing", style.lineSpacing);
  attributes.Read("align", style.align);
  attributes.Choose("wide", style.wide, {"wrap", "overflow", "ellipsis", "shrink"});
  attributes.Choose("tall", style.tall, {"overflow", "truncate"});
  if (Color color; attributes.Read("outline", color)) {
    outline = TextOutline{color};
    attributes.Read("outlineWidth", outline->width);
  }
  ForgetLayout();
}

}  // namespace quorvel
