#include "engine/base/shared_library.h"

#include <dlfcn.h>

#include <string>

#include "engine/base/task_pool.h"

namespace quorvel {
namespace {

std::string LoaderError(const char* asked) {
  const char* reason = dlerror();
  return reason ? reason : std::string(asked) + ": not found";
}

}  // namespace

void OpenInBackground(std::function<void()> open) {
  static TaskPool opener(1);
  opener.Run([open = std::move(open)] {
    try {
      open();
    } catch (const MissingLibrary&) {
    }
  });
}

SharedLibrary::SharedLibrary(const char* name) : handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
  if (!handle) throw MissingLibrary(LoaderError(name));
}

void* SharedLibrary::Address(const char* symbol) const {
  dlerror();
  void* const address = dlsym(handle, symbol);
  if (!address) throw MissingLibrary(LoaderError(symbol));
  return address;
}

}  // namespace quorvel
