#pragma once

#include <functional>
#include <stdexcept>

namespace quorvel {

// A library that cannot be opened, or lacks a function asked of it: the loader's reason.
class MissingLibrary : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A library opened by name while the program runs, not by the loader before main. Each library
// linked into the program makes every start map it and resolve its symbols and those of all it
// depends on, and some bring dozens (codecs, TLS, Kerberos), so the ones that the first screen does
// not need are opened where they are first used. It stays open for the rest of the process, so
// that the functions found in it stay valid.
class SharedLibrary {
 public:
  // `name` is the library's soname, as the headers that its functions are called through expect.
  explicit SharedLibrary(const char* name);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Points `function` at the library's function named `symbol`, whose type is the pointer's.
  template <typename Function>
  void Find(Function*& function, const char* symbol) const {
    function = reinterpret_cast<Function*>(Address(symbol));
  }

 private:
  void* Address(const char* symbol) const;

  void* handle;
};

// Runs `open` on a thread of its own, for a library that a later screen uses: its first use then
// finds it open, or waits only for the rest. A MissingLibrary that `open` throws is left for that
// first use to report.
void OpenInBackground(std::function<void()> open);

}  // namespace quorvel
