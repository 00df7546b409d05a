#include "engine/base/log.h"

#include <gmock/gmock.h>

#include "engine/platform/files.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

TEST(LogFileTest, StaysWithinItsCapAndOnlyTheUserMayReadIt) {
  const TemporaryFolder folder;
  const fs::path logs = folder.Path() / "data/logs";
  constexpr size_t kCap = 4096;
  OpenLogFile(logs / "quorvel.log", kCap);
  for (int line = 0; line < 500; ++line) LogInfo("连接服务器失败:Connection refused {}", line);
  CloseLogFile();

  EXPECT_EQ(fs::status(logs).permissions(), fs::perms::owner_all);
  std::vector<std::string> names;
  for (const fs::directory_entry& file : fs::directory_iterator(logs)) {
    names.push_back(file.path().filename());
    EXPECT_LE(file.file_size(), kCap);
    EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_THAT(names,
              testing::UnorderedElementsAre("quorvel.log", "quorvel.1.log", "quorvel.2.log"));
}

}  // namespace
}  // namespace quorvel
