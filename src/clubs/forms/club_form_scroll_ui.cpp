#include "clubs/forms/club_form_scroll_ui.h"

#include <algorithm>

#include "engine/template/theme.h"
#include "engine/ui/builder.h"
#include "engine/ui/widgets.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

struct SectionDef {
  const char* nodeName;
  const char* title;
  float minHeight;
};

constexpr SectionDef Sections[] = {
    {"clubName", "俱乐部名称", 72},  {"kefuTelegram", "联络 · Telegram", 72},
    {"kefuLine", "联络 · LINE", 72}, {"kefuWhatsApp", "联络 · WhatsApp", 72},
    {"jianJie", "俱乐部简介", 100},  {"ClubTips", "俱乐部标签（最多 4 个，可删可添）", 260},
    {"Coin", "钻石花费", 88},
};

constexpr char kSaveSection[] = "Sec_saveBtn";
constexpr float SectionGap = 26;
constexpr float TitleH = 28;
constexpr float BottomPad = 80;
constexpr float TopReserve = 300;
constexpr float BottomReserve = 24;
constexpr float SaveBtnSectionH = 96;
constexpr float kTopStart = 8;
constexpr float kBandGap = 52;
constexpr float kTitleBand = 42;
constexpr float kBodyInset = 40;
constexpr float kLeastBody = 64;

std::string SectionName(std::string_view row) { return "Sec_" + std::string(row); }

// A template may scroll its bare rows. They go back to the panel, and that scroll view goes.
void UnwrapBareRows(const Ref<Node>& panel, const Ref<Node>& content) {
  if (!content || content->Find("Sec_clubName")) return;
  if (!content->Find("clubName") && !content->Find("Coin")) return;
  for (const Ref<Node>& child : content->Children()) {
    if (!child->Name().starts_with("Sec_")) {
      child->SetParent(panel);
    } else if (const Ref<Node> body = child->Find("Body")) {
      for (const Ref<Node>& row : body->Children()) row->SetParent(panel);
    }
  }
  panel->Child(ClubFormScrollUi::ScrollName)->Destroy();
}

// Gives the section's body.
Ref<Node> CreateSection(const Ref<Node>& content, const SectionDef& definition) {
  const Ref<Node> section = Build(content, SectionName(definition.nodeName)).node;
  Build(section, "Title")
      .AcrossTop(0, TitleH, 4)
      .AsLabel(definition.title, 24, ThemeColor("gold"), Align::Left);
  return Build(section, "Body").Stretch({.top = kBodyInset}).node;
}

void FitSaveButtonCentered(const Ref<Node>& button) {
  if (!button) return;
  Vec2 size{button->SizeDelta().x, button->Height()};
  if (size.x < 120 || size.x > 640) size.x = 520;
  if (size.y < 48 || size.y > 120) size.y = 72;
  Place(button).Centered({}, size);
  button->SetActive(true);
}

void ReorderContentSections(const Ref<Node>& content) {
  int index = 0;
  for (const SectionDef& definition : Sections) {
    const Ref<Node> section = content->Find(SectionName(definition.nodeName));
    if (section) section->SetSiblingIndex(index++);
  }
  if (const Ref<Node> save = content->Find(kSaveSection)) save->BringToFront();
}

// The column starts below the club's icon and its hint.
void FitScrollArea(const Ref<Node>& panel, const Ref<Node>& scroll) {
  float top = TopReserve;
  if (const Ref<Node> head = panel->Find("ClubHead")) {
    top = std::clamp(panel->CanvasRect().max.y - head->CanvasRect().min.y + 64, 240.f, 440.f);
  }
  // Below a fixed icon band the rows start a little under its line, so that at the form's end the
  // band cuts no section title in half.
  if (const Ref<Node> band = panel->Find("HeadBand")) {
    top = std::max(top, panel->CanvasRect().max.y - band->CanvasRect().min.y + kBandGap);
  }
  scroll->Stretch({24, top, 24, BottomReserve});
  scroll->BringToFront();
  // Rows fade out at the column's top edge, and the line under the icon block stays above them.
  if (const Ref<Node> fade = panel->Find("HeadFade")) {
    Place(fade).AcrossTop(top, fade->Height());
    fade->BringToFront();
  }
  if (const Ref<Node> edge = panel->Find("HeadEdge")) edge->BringToFront();
}

// A scroll view that is there already is kept.
Ref<ScrollView> BuildScroll(const Ref<Node>& panel) {
  Ref<ScrollView> scroll = FindOrBuild(panel, ClubFormScrollUi::ScrollName).AsScrollView();
  FitScrollArea(panel, scroll->node);
  return scroll;
}

float LeastBodyHeight(std::string_view sectionName) {
  for (const SectionDef& definition : Sections) {
    if (sectionName == SectionName(definition.nodeName)) return definition.minHeight;
  }
  return sectionName == kSaveSection ? SaveBtnSectionH : kLeastBody;
}

}  // namespace

void ClubFormScrollUi::Ensure(const Ref<Node>& panel) {
  if (!panel) return;
  UnwrapBareRows(panel, FindContent(panel));
  const Ref<ScrollView> scroll = BuildScroll(panel);
  WrapAndReparent(panel);
  EnsureSaveButtonInScroll(panel);
  SplitMisplacedContactRows(panel);
  ReorderContentSections(scroll->Content());
  RefreshStack(panel);
  scroll->ScrollTo(0);
  UiTextCompat::FixScrollRectMasks(panel);
}

void ClubFormScrollUi::RefreshStack(const Ref<Node>& panel) {
  const Ref<Node> content = FindContent(panel);
  if (!content) return;
  float y = kTopStart;
  for (const Ref<Node>& section : content->Children()) {
    if (!section->IsActiveSelf() || !section->Name().starts_with("Sec_")) continue;
    const Ref<Node> title = section->Find("Title");
    const bool titled = title && title->IsActiveSelf();
    const float height = MeasureSectionBody(section) + (titled ? kTitleBand : 0);
    Place(section).AcrossTop(y, height);
    if (const Ref<Node> body = section->Find("Body")) {
      body->Stretch({.top = titled ? kBodyInset : 0});
    }
    y += height + SectionGap;
  }
  // The offset stays, so that deleting a chip does not pull the form from under the finger.
  content->SetHeight(y + BottomPad);
  PolishSections(panel);
}

Ref<Button> ClubFormScrollUi::FindSaveButton(const Ref<Node>& panel) {
  for (const Ref<Node>& found : {panel->Find("ToggleGroup/saveBtn"), FindRow(panel, "saveBtn"),
                                 panel->FindDeep("saveBtn")}) {
    if (found) return found->Get<Button>();
  }
  return nullptr;
}

Ref<Node> ClubFormScrollUi::FindContent(const Ref<Node>& panel) {
  return panel ? panel->Find("FormScroll/Viewport/Content") : nullptr;
}

Ref<Node> ClubFormScrollUi::FindBody(const Ref<Node>& panel, const std::string& row) {
  const Ref<Node> content = FindContent(panel);
  return content ? content->Find(SectionName(row) + "/Body") : nullptr;
}

Ref<Node> ClubFormScrollUi::FindRow(const Ref<Node>& panel, const std::string& row) {
  const Ref<Node> body = FindBody(panel, row);
  return body ? body->Find(row) : nullptr;
}

float ClubFormScrollUi::EstimateHeight(const Ref<Node>& node) {
  return node->Height() < 1 ? 48 : node->Height();
}

void ClubFormScrollUi::StretchInParent(const Ref<Node>& node, float leastHeight) {
  Place(node).AcrossTop(0, std::max(leastHeight, EstimateHeight(node)));
}

void ClubFormScrollUi::NormalizeInputRowInBody(const Ref<Node>& row) {
  Place(row).AcrossTop(0, kInputHeight);
  const Ref<InputField> input = row->GetInChildren<InputField>();
  if (input && input->node != row) input->node->Stretch();
}

void ClubFormScrollUi::WrapAndReparent(const Ref<Node>& panel) {
  const Ref<Node> content = FindContent(panel);
  for (const SectionDef& definition : Sections) {
    const Ref<Node> row = panel->FindDeep(definition.nodeName);
    if (!row || content->Find(SectionName(definition.nodeName))) continue;
    StretchInParent(row, definition.minHeight);
    row->SetParent(CreateSection(content, definition));
  }
}

void ClubFormScrollUi::EnsureSaveButtonInScroll(const Ref<Node>& panel) {
  const Ref<Button> button = FindSaveButton(panel);
  if (!button) return;
  const Ref<Node> section = FindOrBuild(FindContent(panel), kSaveSection).node;
  FitSaveButtonCentered(button->node);
  button->node->SetParent(FindOrBuild(section, "Body").node);
  section->SetActive(true);
  if (const Ref<Node> title = section->Find("Title")) title->SetActive(false);
}

float ClubFormScrollUi::MeasureSectionBody(const Ref<Node>& section) {
  const Ref<Node> body = section->Find("Body");
  if (!body) return kLeastBody;
  float height = LeastBodyHeight(section->Name());
  for (const Ref<Node>& row : body->Children()) height = std::max(height, EstimateHeight(row));
  return height;
}

}  // namespace quorvel
