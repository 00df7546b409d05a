#include "engine/platform/preferences.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace quorvel {

using nlohmann::json;

// Writes the newest content on a thread of its own; content that a newer one replaced before its
// turn is never written.
class Preferences::Writer {
 public:
  explicit Writer(std::filesystem::path file) : file(std::move(file)) {}

  void Save(std::string content) {
    {
      const std::lock_guard lock(mutex);
      pending = std::move(content);
      ++given;
    }
    wake.notify_one();
  }

  void Flush() {
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return written == given; });
  }

 private:
  // On a stop, what is pending is still written.
  void Run(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return pending.has_value(); })) {
      const std::string content = *std::exchange(pending, std::nullopt);
      const uint64_t upTo = given;
      lock.unlock();
      Guarded("保存偏好设置", [&] { ReplaceFile(file, content); });
      lock.lock();
      written = upTo;
      done.notify_all();
    }
  }

  const std::filesystem::path file;
  std::mutex mutex;  // guards the four below
  std::optional<std::string> pending;
  uint64_t given = 0;
  uint64_t written = 0;
  std::condition_variable_any wake;
  std::condition_variable done;
  std::jthread thread{[this](std::stop_token stop) { Run(stop); }};
};

Preferences::Preferences(std::filesystem::path path)
    : file(std::move(path)), writer(std::make_unique<Writer>(file)) {
  RemoveStaleTemporaries(file);
  Load();
}

Preferences::~Preferences() = default;
Preferences::Preferences(Preferences&&) noexcept = default;
Preferences& Preferences::operator=(Preferences&&) noexcept = default;

void Preferences::Load() {
  const UserFile found = ReadUserFile(file);
  switch (found.state) {
    case UserFile::State::Missing:
      return;
    case UserFile::State::NotRegular:
      return LogWarning("偏好设置 {} 不是普通文件，未读取", file.string());
    case UserFile::State::Unreadable:
      return SetAside(fmt::format("无法读取（{}）", found.problem));
    case UserFile::State::Read:
      if (!Parse(found.content)) SetAside("已损坏");
  }
}

bool Preferences::Parse(std::string_view text) {
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) return false;
  for (const auto& [key, value] : root.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_integer()) {
      values[key] = value.get<int>();
    } else {
      return false;
    }
  }
  return true;
}

// The next save would overwrite what the user may still want back.
void Preferences::SetAside(std::string_view why) {
  values.clear();
  const std::string aside = file.string() + ".corrupt";
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (error) {
    return LogWarning("偏好设置文件{}，且无法移至 {}: {}", why, aside, error.message());
  }
  LogWarning("偏好设置文件{}，已移至 {}", why, aside);
}

bool Preferences::HasKey(std::string_view key) const { return values.contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto found = values.find(key);
  const int* value = found == values.end() ? nullptr : std::get_if<int>(&found->second);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values.find(key);
  const auto* value = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value) {
  if (auto found = values.find(key); found != values.end() && found->second == value) return;
  values[std::string(key)] = std::move(value);
  Save();
}

void Preferences::DeleteKey(std::string_view key) {
  if (values.erase(std::string(key)) > 0) Save();
}

void Preferences::DeleteAll() {
  values.clear();
  Save();
}

void Preferences::Flush() { writer->Flush(); }

void Preferences::Save() {
  json root = json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { root[entry.first] = value; }, entry.second);
  }
  writer->Save(root.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
}

}  // namespace quorvel
