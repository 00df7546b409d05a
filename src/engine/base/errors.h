#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

namespace quorvel {

// Code used something that is not there: an empty Ref, a child node, a key of a reply.
class MissingObject : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A template, theme or settings file is wrong. The text is one line: file, place and reason.
class BadFile : public std::runtime_error {
 public:
  BadFile(std::string_view file, int line, std::string_view reason);
};

void LogFailure(std::string_view where, const std::exception& error);

// Runs a handler so that an exception is logged and ends only that call.
template <class Call>
void Guarded(std::string_view where, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    LogFailure(where, error);
  }
}

}  // namespace quorvel
