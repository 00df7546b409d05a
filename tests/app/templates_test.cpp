#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "clubs/contacts/club_sea_contact_ui.h"
#include "clubs/forms/club_form_scroll_ui.h"
#include "engine/base/resources.h"
#include "engine/base/strings.h"
#include "engine/scene/stage.h"
#include "engine/template/template.h"
#include "engine/ui/widgets.h"
#include "support/screen_test.h"
#include "uikit/style/legacy_shell_copy.h"
#include "uikit/style/ui_text_compat.h"

namespace quorvel {
namespace {

using TemplatesTest = ScreenTest;

// The templates that stand alone; one with parameters is checked where it is included.
std::vector<std::string> OwnTemplates() {
  const std::filesystem::path folder = AssetsFolder() / "templates";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".xml") continue;
    if (ReadFile(entry.path())->find("<Template") != std::string::npos) continue;
    names.push_back(entry.path().lexically_relative(folder).replace_extension());
  }
  std::ranges::sort(names);
  return names;
}

std::string Describe(Vec2 v) { return fmt::format("{} {}", v.x, v.y); }

// As the painter rounds it to bytes.
std::string Describe(Color c) {
  const auto byte = [](float value) { return std::lround(std::clamp(value, 0.f, 1.f) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

std::string Describe(const Component& component) {
  std::string text =
      fmt::format("{}{}", typeid(component).name(), component.IsEnabled() ? "" : " disabled");
  if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
    text += fmt::format(" color {} hits {}", Describe(graphic->GetColor()), graphic->TakesHits());
  }
  if (const auto* picture = dynamic_cast<const SpriteGraphic*>(&component)) {
    text += fmt::format(" sprite '{}'", picture->GetSprite() ? picture->GetSprite().Name() : "");
  }
  if (const auto* image = dynamic_cast<const Image*>(&component)) {
    text += fmt::format(" mode {} aspect {} radius {}", static_cast<int>(image->GetMode()),
                        image->KeepsAspect(), image->Radius());
  }
  if (const auto* label = dynamic_cast<const Label*>(&component)) {
    const TextStyle& style = label->Style();
    text +=
        fmt::format(" text '{}' size {} bold {} markup {} align {} wide {} tall {}", label->Text(),
                    style.size, style.bold, style.markup, static_cast<int>(style.align),
                    static_cast<int>(style.wide), static_cast<int>(style.tall));
    if (label->Outline()) {
      text +=
          fmt::format(" outline {} {}", Describe(label->Outline()->color), label->Outline()->width);
    }
  }
  if (const auto* field = dynamic_cast<const InputField*>(&component)) {
    const InputField::CaretStyle& caret = field->GetCaretStyle();
    text += fmt::format(" caret {} {} {} {}", Describe(caret.color), Describe(caret.selectionColor),
                        caret.width, caret.blinksPerSecond);
  }
  return text;
}

// Every node below the root with what a user could see of it, one line each.
std::vector<std::string> Describe(const Ref<Node>& root) {
  std::vector<std::string> lines;
  for (const Ref<Node>& node : root->Subtree()) {
    std::string line =
        fmt::format("{}: active {} anchors {} {} pivot {} offsets {} {} scale {}", node->Path(),
                    node->IsActiveSelf(), Describe(node->AnchorMin()), Describe(node->AnchorMax()),
                    Describe(node->Pivot()), Describe(node->OffsetMin()),
                    Describe(node->OffsetMax()), Describe(node->Scale()));
    for (const auto& component : node->OwnedComponents()) line += " | " + Describe(*component);
    lines.push_back(std::move(line));
  }
  return lines;
}

// The lines of `after` that `before` lacks, each beside the line of its node before.
std::string Changes(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  std::string changes;
  for (const std::string& line : after) {
    if (std::ranges::find(before, line) != before.end()) continue;
    const std::string path = line.substr(0, line.find(": "));
    const auto old = std::ranges::find_if(
        before, [&](const std::string& each) { return each.starts_with(path + ": "); });
    changes += "\n  was " + (old == before.end() ? std::string("absent") : *old);
    changes += "\n  now " + line;
  }
  return changes;
}

TEST_F(TemplatesTest, EveryTemplateBuildsAndFindsItsArt) {
  const std::filesystem::path folder = AssetsFolder() / "templates";
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".xml") continue;
    // One with parameters is checked where it is included.
    if (ReadFile(entry.path())->find("<Template") != std::string::npos) continue;
    const std::string name = entry.path().lexically_relative(folder).replace_extension();
    EXPECT_NO_THROW(CheckTemplate(name));
    ++checked;
  }
  EXPECT_GT(checked, 0);
  EXPECT_THAT(TakeComplaints(), testing::IsEmpty());
}

// Our templates are written in the shape that the repair pass and the old-wording pass leave, so
// that neither has anything to do on our own screens.
TEST_F(TemplatesTest, TheRepairPassesFindNothingToChange) {
  for (const std::string& name : OwnTemplates()) {
    const Ref<Node> root = Build(name, Stage::Get().SceneLayer());
    RebuildLayout(root);
    const std::vector<std::string> before = Describe(root);
    UiTextCompat::FixRoot(root, true);
    LegacyShellCopy::FixAllTexts(root);
    if (name == "hall/main") LegacyShellCopy::FixHall(root);
    if (name == "table/game") LegacyShellCopy::FixGame(root);
    RebuildLayout(root);
    const std::string changes = Changes(before, Describe(root));
    if (!changes.empty()) ADD_FAILURE() << name << changes;
    root->Destroy();
  }
}

// The club forms are written as the column of titled sections that their rows are stacked into.
TEST_F(TemplatesTest, TheClubFormsAreAlreadyTheirSectionedColumn) {
  for (const char* name : {"clubs/forms/club_create", "clubs/forms/club_edit"}) {
    const Ref<Node> form = Build(name, Stage::Get().SceneLayer());
    RebuildLayout(form);
    const std::vector<std::string> before = Describe(form);
    ClubSeaContactUi::EnsureInputs(form, {"kefuTG", "kefuTelegram", "kefuWX"});
    ClubFormScrollUi::Ensure(form);
    RebuildLayout(form);
    const std::string changes = Changes(before, Describe(form));
    if (!changes.empty()) ADD_FAILURE() << name << changes;
    form->Destroy();
  }
}

}  // namespace
}  // namespace quorvel
