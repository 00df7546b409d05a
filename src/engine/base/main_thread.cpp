#include "engine/base/main_thread.h"

#include <stdexcept>
#include <string>
#include <thread>

namespace quorvel {
namespace {

// Set while the program starts, before any other thread can exist.
const std::thread::id mainThread = std::this_thread::get_id();

}  // namespace

bool IsMainThread() { return std::this_thread::get_id() == mainThread; }

void ExpectMainThread(std::string_view what) {
  if (!IsMainThread()) throw std::logic_error(std::string(what) + " 只能在主线程调用");
}

}  // namespace quorvel
