#include "engine/base/resources.h"
#include "engine/template/template.h"
#include "support/screen_test.h"

namespace quorvel {
namespace {

using TemplatesTest = ScreenTest;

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

}  // namespace
}  // namespace quorvel
