#include "engine/platform/platform.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <optional>
#include <span>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/platform/random.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  fs::path file = folder.Path() / "preferences.json";
  int complaints = 0;
  LogListener listener{
      [this](LogLevel level, std::string_view) { complaints += level >= LogLevel::Warning; }};
};

TEST_F(PreferencesTest, EveryChangeSurvivesARestart) {
  Preferences preferences(file);
  preferences.SetInt("bg", -3);
  preferences.SetString("userid", "牌友\n\"1\"");
  preferences.SetString("password", "secret");
  preferences.DeleteKey("password");
  preferences.Flush();

  const Preferences restarted(file);
  EXPECT_EQ(restarted.GetInt("bg"), -3);
  EXPECT_EQ(restarted.GetString("userid"), "牌友\n\"1\"");
  EXPECT_EQ(restarted.GetInt("userid", 7), 7);
  EXPECT_FALSE(restarted.HasKey("password"));

  preferences.DeleteAll();
  preferences.Flush();
  EXPECT_FALSE(Preferences(file).HasKey("bg"));
  EXPECT_EQ(complaints, 0);
}

TEST_F(PreferencesTest, ATornFileIsSetAsideAndReported) {
  for (std::string torn : {R"({"bg": 2, "use)", "", "[1]", R"({"bg": 2, "x": null})"}) {
    complaints = 0;
    ReplaceFile(file, torn);
    Preferences preferences(file);
    EXPECT_FALSE(preferences.HasKey("bg")) << torn;
    EXPECT_EQ(ReadFile(file.string() + ".corrupt"), torn);
    EXPECT_EQ(complaints, 1);

    preferences.SetInt("bg", 1);
    preferences.Flush();
    EXPECT_EQ(Preferences(file).GetInt("bg"), 1);
  }
}

// Whether `call` comes back while a FIFO waits for its other end. If it does not, the test opens
// both ends, which never waits, so that it fails instead of hanging.
template <typename Call>
bool ReturnsWhileAFifoWaits(const fs::path& fifo, bool callReads, Call&& call) {
  auto done = std::async(std::launch::async, std::forward<Call>(call));
  if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
  const int other = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  if (callReads) close(other);  // the reader then sees the end
  done.wait();
  if (!callReads) close(other);  // a writer must not write into a closed pipe
  return false;
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsNeverOpenedOrLost) {
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_TRUE(ReturnsWhileAFifoWaits(file, /*callReads=*/true, [&] { Preferences{file}; }));
  EXPECT_EQ(complaints, 1);

  fs::remove(file);
  fs::create_directory(file);
  complaints = 0;
  EXPECT_FALSE(Preferences(file).HasKey("bg"));
  EXPECT_EQ(complaints, 1);
  fs::remove(file);

  ReplaceFile(file, R"({"bg": 2})");
  fs::permissions(file, fs::perms::none);
  complaints = 0;
  // Root reads every file, so a root test reads as another user, on a thread of its own.
  const bool root = geteuid() == 0;
  if (root) fs::permissions(folder.Path(), fs::perms::all);
  std::optional<Preferences> read;
  std::thread([&] {
    if (root) setfsuid(65534);
    read.emplace(file);
  }).join();
  Preferences& preferences = *read;
  EXPECT_FALSE(preferences.HasKey("bg"));
  EXPECT_EQ(complaints, 1);
  fs::permissions(file.string() + ".corrupt", fs::perms::owner_read);
  EXPECT_EQ(ReadFile(file.string() + ".corrupt"), R"({"bg": 2})");
  preferences.SetInt("bg", 1);
  preferences.Flush();
  EXPECT_EQ(Preferences(file).GetInt("bg"), 1);
}

TEST_F(PreferencesTest, OnlyTheTemporaryFilesOfEndedProcessesAreRemoved) {
  const std::string own = fmt::format("preferences.json.{}.tmp", getpid());
  const std::pair<std::string, bool> kFiles[] = {{"preferences.json.999999999.tmp", false},
                                                 {"preferences.json.1.2.tmp", true},
                                                 {own, true},
                                                 {"preferences.json.x.tmp", true},
                                                 {"other.json.999999999.tmp", true},
                                                 {"preferences.json.999999999", true}};
  for (const auto& [name, kept] : kFiles) ReplaceFile(folder.Path() / name, "{}");
  Preferences{file};
  for (const auto& [name, kept] : kFiles) EXPECT_EQ(fs::exists(folder.Path() / name), kept) << name;
}

TEST_F(PreferencesTest, AChangeNeverWaitsForTheDisk) {
  // A FIFO where the next save writes holds that save until the test reads it.
  const fs::path held = folder.Path() / fmt::format("preferences.json.{}.tmp", getpid());
  ASSERT_EQ(mkfifo(held.c_str(), 0600), 0);
  Preferences preferences(file);
  EXPECT_TRUE(ReturnsWhileAFifoWaits(held, /*callReads=*/false, [&] {
    for (int i = 1; i <= 3; ++i) preferences.SetInt("bg", i);
    preferences.SetString("userid", "7");
  }));
  std::string firstSave(256, 0);
  const int reader = open(held.c_str(), O_RDONLY);
  firstSave.resize(std::max<ssize_t>(0, read(reader, firstSave.data(), firstSave.size())));
  close(reader);
  EXPECT_THAT(firstSave, testing::HasSubstr(R"("bg": )"));
  preferences.SetInt("bg", 4);
  preferences.Flush();
  const Preferences restarted(file);
  EXPECT_EQ(restarted.GetInt("bg"), 4);
  EXPECT_EQ(restarted.GetString("userid"), "7");
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheValueInMemory) {
  ReplaceFile(file, "a file where the folder should be");
  Preferences preferences(file / "preferences.json");
  preferences.SetInt("bg", 2);
  preferences.Flush();
  EXPECT_EQ(preferences.GetInt("bg"), 2);
  EXPECT_EQ(complaints, 1);
}

TEST(PlatformTest, TheGalleryNeverOverwritesNorLeavesItsFolder) {
  const TemporaryFolder folder;
  const Platform platform(Platform::Kind::Headless, {.dataFolder = folder.Path()});
  const fs::path picture = folder.Path() / "picture.png";
  for (auto [content, title] : {std::pair{"one", "QR.png"}, {"two", "../QR.png"}}) {
    ReplaceFile(picture, content);
    Platform::Gallery().Insert(picture, title, "");
  }
  EXPECT_EQ(ReadFile(folder.Path() / "gallery/QR.png"), "one");
  EXPECT_EQ(ReadFile(folder.Path() / "gallery/QR (2).png"), "two");
  EXPECT_THROW(Platform::Gallery().Insert(folder.Path() / "gone.png", "a.png", ""),
               std::runtime_error);
}

constexpr fs::perms kUserOnlyFile = fs::perms::owner_read | fs::perms::owner_write;
constexpr fs::perms kUserOnlyFolder = fs::perms::owner_all;
constexpr fs::perms kSharedFile = kUserOnlyFile | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kSharedFolder = fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec;

fs::perms Permissions(const fs::path& path) { return fs::status(path).permissions(); }

TEST(PlatformTest, WhatTheClientWritesOnlyTheUserMayRead) {
  const TemporaryFolder folder;
  const fs::path data = folder.Path() / "new/data";
  const Platform platform(Platform::Kind::Headless, {.dataFolder = data});
  Platform::Preferences().SetInt("bg", 1);
  Platform::Preferences().Flush();
  ReplaceFile(data / "QR.png", "picture");
  Platform::Gallery().Insert(data / "QR.png", "QR.png", "");

  for (const fs::path& made : {folder.Path() / "new", data, data / "gallery"}) {
    EXPECT_EQ(Permissions(made), kUserOnlyFolder) << made;
  }
  for (const fs::path& made :
       {data / "preferences.json", data / "QR.png", data / "gallery/QR.png"}) {
    EXPECT_EQ(Permissions(made), kUserOnlyFile) << made;
  }
}

TEST(PlatformTest, TightensWhatEarlierRunsLeftOpen) {
  const TemporaryFolder folder;
  const fs::path data = folder.Path() / "named";
  const char* const kFolders[] = {"", "gallery", "logs", "Log"};
  const char* const kFiles[] = {
      "preferences.json",   "preferences.json.corrupt", "Screenshot_1.png", "gallery/QR.png",
      "logs/quorvel.1.log", "Log/Log2026121.txt",       "notes.txt"};
  for (const char* name : kFolders) fs::create_directories(data / name);
  for (const char* name : kFiles) ReplaceFile(data / name, "{}");
  for (const char* name : kFolders) fs::permissions(data / name, kSharedFolder);
  for (const char* name : kFiles) fs::permissions(data / name, kSharedFile);

  {
    const Platform platform(Platform::Kind::Headless, {.dataFolder = data});
    for (const char* name : {"gallery", "logs", "Log"}) {
      EXPECT_EQ(Permissions(data / name), kUserOnlyFolder) << name;
    }
    for (const char* name : std::span(kFiles).first(6)) {
      EXPECT_EQ(Permissions(data / name), kUserOnlyFile) << name;
    }
    // A folder the user named may hold what is not the client's.
    EXPECT_EQ(Permissions(data), kSharedFolder);
    EXPECT_EQ(Permissions(data / "notes.txt"), kSharedFile);
  }

  // The client's own folder is all its own.
  const char* const home = std::getenv("XDG_DATA_HOME");
  const std::string saved = home ? home : "";
  setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
  fs::rename(data, folder.Path() / "quorvel");
  { const Platform platform(Platform::Kind::Headless); }
  home ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Permissions(folder.Path() / "quorvel"), kUserOnlyFolder);
  EXPECT_EQ(Permissions(folder.Path() / "quorvel/notes.txt"), kUserOnlyFile);
}

TEST(PlatformTest, OneClientHoldsADataFolderAtATime) {
  const TemporaryFolder folder;
  const Platform::Options shared{.dataFolder = folder.Path() / "data"};
  {
    const Platform first(Platform::Kind::Headless, shared);
    try {
      const Platform second(Platform::Kind::Headless, shared);
      ADD_FAILURE() << "a second client shares the folder";
    } catch (const FolderInUse& error) {
      EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr(shared.dataFolder.string()),
                                               testing::HasSubstr("--data-dir")));
    }
    const Platform elsewhere(Platform::Kind::Headless, {.dataFolder = folder.Path() / "second"});
  }
  EXPECT_NO_THROW(Platform(Platform::Kind::Headless, shared));
}

TEST(PlatformTest, GuidsAreFreshHexadecimalTexts) {
  EXPECT_THAT(NewGuid(), testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace quorvel
