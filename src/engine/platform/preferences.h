#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel {

// Integers and texts kept between runs. Every change is saved at once; a failed save is logged.
class Preferences {
 public:
  // A corrupt file is set aside as FILE.corrupt.
  explicit Preferences(std::filesystem::path file);

  bool HasKey(std::string_view key) const;
  // A key that is absent, or holds the other type, gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  using Value = std::variant<int, std::string>;

  bool Parse(std::string_view text);
  void Set(std::string_view key, Value value);
  void Save() const;

  std::filesystem::path file;
  std::map<std::string, Value, std::less<>> values;
};

}  // namespace quorvel
