#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel {

// Integers and texts kept between runs. A change is saved at once, but off the calling thread:
// saves that come faster than the disk are merged into one. A failed save is logged.
class Preferences {
 public:
  // A corrupt or unreadable file is set aside as FILE.corrupt; anything but a regular file is left
  // unread.
  explicit Preferences(std::filesystem::path file);
  // Waits for the last change to reach the disk.
  ~Preferences();
  Preferences(Preferences&&) noexcept;
  Preferences& operator=(Preferences&&) noexcept;

  bool HasKey(std::string_view key) const;
  // A key that is absent, or holds the other type, gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Waits until every change so far is on the disk, or its save has failed.
  void Flush();

 private:
  using Value = std::variant<int, std::string>;
  class Writer;

  void Load();
  bool Parse(std::string_view text);
  void SetAside(std::string_view why);
  void Set(std::string_view key, Value value);
  void Save();

  std::filesystem::path file;
  std::map<std::string, Value, std::less<>> values;
  std::unique_ptr<Writer> writer;
};

}  // namespace quorvel
