#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/component.h"

namespace quorvel {

// Looking up children, files and folders, and templates by the name of their class.
class GlobalTool {
 public:
  using Path = std::filesystem::path;

  // Only direct children, and the name is no path.
  static Ref<Node> FindChildByName(const Ref<Node>& parent, std::string_view name);

  // Type 1 asks for a file and 0 for a folder.
  static bool FileIsExist(const Path& path, int type);
  static bool JudgeFileIsHave(const Path& folder) { return FileIsExist(folder, 0); }
  static void FileDelete(const Path& path);
  static void CreateFolder(const Path& path) { std::filesystem::create_directories(path); }
  static bool WriteJsonFile(const Path& path, std::string_view content);

  // Builds the template at `path`, by default "Prefab/UI/" and T's name. A missing one throws.
  template <class T>
  static Ref<T> LoadResouce(const Ref<Node>& parent, std::string_view path = {}) {
    return LoadTemplate(typeid(T), parent, path)->template Get<T>();
  }

 private:
  static Ref<Node> LoadTemplate(const std::type_info& type, const Ref<Node>& parent,
                                std::string_view path);
};

}  // namespace quorvel
