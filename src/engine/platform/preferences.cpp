#include "engine/platform/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/platform/files.h"

namespace quorvel {

using nlohmann::json;

Preferences::Preferences(std::filesystem::path path) : file(std::move(path)) {
  const auto text = ReadFile(file);
  if (!text || Parse(*text)) return;
  values.clear();
  const std::string aside = file.string() + ".corrupt";
  std::error_code ignored;
  std::filesystem::rename(file, aside, ignored);
  LogWarning("偏好设置文件已损坏，已移至 {}", aside);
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

void Preferences::Save() const {
  json root = json::object();
  for (const auto& entry : values) {
    std::visit([&](const auto& value) { root[entry.first] = value; }, entry.second);
  }
  Guarded("保存偏好设置", [&] {
    ReplaceFile(file, root.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
  });
}

}  // namespace quorvel
