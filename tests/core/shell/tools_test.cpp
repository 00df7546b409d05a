#include "core/shell/diagnostics/log_manager.h"
#include "core/shell/shell_test.h"
#include "core/shell/sound/sound_manager.h"
#include "core/shell/tools/global_tool.h"
#include "core/shell/tools/message_manager.h"
#include "core/shell/tools/money_format.h"
#include "core/shell/tools/object_pool.h"
#include "engine/base/resources.h"
#include "engine/platform/platform.h"

namespace quorvel {
namespace {

using testing::HasSubstr;
using testing::Not;
using ShellToolsTest = ShellTest;

TEST_F(ShellToolsTest, SoundsFollowTheSwitchOfTheSceneAndNeedAFreeChannel) {
  StaticData::isMusic = StaticData::isinform = false;
  EXPECT_TRUE(SoundManager::Play("Audio/turn"));
  EnterScene("Main");
  EXPECT_FALSE(SoundManager::Play("Audio/turn"));
  StaticData::isinform = true;
  EXPECT_TRUE(SoundManager::Play("Audio/turn"));
  EnterScene("Game");
  EXPECT_FALSE(SoundManager::Play("Audio/turn"));

  StaticData::isMusic = Platform::Record().soundsKeepPlaying = true;
  size_t started = 0;
  for (int i = 0; i < 20; ++i) started += SoundManager::Play("Audio/turn");
  EXPECT_EQ(started, SoundManager::kEffectChannels);
}

TEST(MoneyFormatTest, ShowsTheServersFigureWithItsCurrency) {
  const char* cases[][3] = {
      {"12.50", "USD", "$12.50"}, {" $ 8", "cny", "$8"}, {"", " ", "$0"}, {"$5", " eur", "EUR 5"}};
  for (const auto& [amount, code, text] : cases) EXPECT_EQ(MoneyFormat::Format(amount, code), text);

  MoneyFormat::RememberFromRow(Reply::Parse(R"({"currency":"eur"})"));
  MoneyFormat::RememberFromRow(Reply::Parse("{}"));
  EXPECT_EQ(StaticData::currencyCode, "EUR");
  MoneyFormat::RememberFromRow(Reply::Parse(R"({"currency":"","currencyCode":"RMB"})"));
  EXPECT_EQ(StaticData::currencyCode, "USD");
}

TEST_F(ShellToolsTest, PoolsHandOutTheOldestFirst) {
  int made = 0;
  GameObjectPool pool(Show("<Node/>"), [&](const Ref<Node>&) { ++made; });
  const Ref<Node> rows[] = {pool.Get(), pool.Get(), pool.Get()};
  for (const Ref<Node>& row : rows) pool.Put(row);
  pool.Clear(2);
  EXPECT_FALSE(rows[2]);
  EXPECT_EQ(pool.Get(), rows[0]);
  EXPECT_EQ(made, 3);

  ObjectPool<int> numbers([](int& number) { number = 1; }, [](int& number) { ++number; });
  numbers.Put(numbers.Get());
  EXPECT_EQ(*numbers.Get(), 2);
}

TEST_F(ShellToolsTest, WritingAFileReportsItsFailure) {
  const std::filesystem::path file = Platform::DataFolder() / "a.json";
  EXPECT_TRUE(GlobalTool::WriteJsonFile(file, "{}"));
  EXPECT_FALSE(GlobalTool::WriteJsonFile(file / "b.json", "{}"));
  EXPECT_TRUE(GlobalTool::FileIsExist(file, 1));
  EXPECT_FALSE(GlobalTool::FileIsExist(file, 2));
}

TEST_F(ShellToolsTest, FileLogHoldsWhatLedUpToAnErrorAndDropsOldFiles) {
  for (const int days : {2, 4}) {
    const auto file = Platform::DataFolder() / "Log" / std::to_string(days);
    ReplaceFile(file, "");
    last_write_time(file, last_write_time(file) - std::chrono::days(days));
  }
  const Ref<LogManager> logs = Show("<LogManager/>")->Get<LogManager>();
  logs->Init();
  std::vector<std::filesystem::path> files = logs->GetAllLogPath();
  std::ranges::sort(files);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].filename(), "2");
  EXPECT_EQ(status(files[1]).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  for (int i = 1; i <= 35; ++i) LogInfo("[{}]", i);
  EXPECT_EQ(ReadFile(files[1]), "");
  LogError("坏了");
  logs->Destroy();
  TakeComplaints();
  EXPECT_THAT(*ReadFile(files[1]), AllOf(testing::StartsWith("Has Error:\n"), Not(HasSubstr("[5]")),
                                         HasSubstr("\t[6]\n"), HasSubstr("\t坏了\n\n\n=====")));
}

TEST_F(ShellToolsTest, EventBusCallsEachEntryOfAListener) {
  const Ref<MessageManager> bus = Show("<MessageManager/>")->Get<MessageManager>();
  int sum = 0;
  const auto add = std::make_shared<MessageManager::Listener::element_type>(
      [&](const std::any& value) { sum += std::any_cast<int>(value); });
  bus->RegisterMessageListener("add", add);
  bus->RegisterMessageListener("add", add);
  bus->SendMsg("add", 1);
  bus->UnRegisterMessageListener("add", add);
  bus->SendMsg("add", 10);
  EXPECT_EQ(sum, 12);
}

}  // namespace
}  // namespace quorvel
