#include "engine/base/errors.h"

#include "engine/base/log.h"

namespace quorvel {

BadFile::BadFile(std::string_view file, int line, std::string_view reason)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, reason)
                                  : fmt::format("{}: {}", file, reason)) {}

void LogFailure(std::string_view where, const std::exception& error) {
  LogError("{} 出错: {}", where, error.what());
}

}  // namespace quorvel
