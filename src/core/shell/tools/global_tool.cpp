/*
 * Finds child nodes, checks, deletes and writes files, and builds templates. LoadResouce hands its
 * type to LoadTemplate, which derives the default template path from the class name.
 */
#include "core/shell/tools/global_tool.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/scene/stage.h"
#include "engine/template/template.h"

namespace quorvel {
namespace {

// Demangles the name and keeps what follows the last colon, so "quorvel::Test" gives "Test".
// Without a colon, npos + 1 wraps to 0 and the whole name stays. If demangling fails, the pointer
// is null and the raw name is used.
std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  return name.substr(name.rfind(':') + 1);
}

}  // namespace

Ref<Node> GlobalTool::FindChildByName(const Ref<Node>& parent, std::string_view name) {
  for (const Ref<Node>& child : parent->Children()) {
    if (child->Name() == name) return child;
  }
  return nullptr;
}

// A type other than 0 or 1 gives false.
bool GlobalTool::FileIsExist(const Path& path, int type) {
  return type == 1 ? std::filesystem::is_regular_file(path)
                   : type == 0 && std::filesystem::is_directory(path);
}

void GlobalTool::FileDelete(const Path& path) {
  if (FileIsExist(path, 1)) std::filesystem::remove(path);
}

bool GlobalTool::WriteJsonFile(const Path& path, std::string_view content) {
  try {
    // A failed write reaches the caller as false and a warning, not as an exception.
    ReplaceFile(path, content);
    return true;
  } catch (const std::exception&) {
    LogWarning("Cannt Write");
    return false;
  }
}

Ref<Node> GlobalTool::LoadTemplate(const std::type_info& type, const Ref<Node>& parent,
                                   std::string_view path) {
  // Without a parent, the template goes into the current scene's layer.
  return Instantiate(path.empty() ? "Prefab/UI/" + ClassName(type) : std::string(path),
                     parent ? parent : Stage::Get().SceneLayer());
}

}  // namespace quorvel
