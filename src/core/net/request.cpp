/*
 * Builds the JSON text of a request: an argument becomes JSON as it is constructed, so the
 * envelope only joins finished pieces.
 */
#include "core/net/request.h"

#include <fmt/core.h>

#include "core/net/reply.h"
#include "engine/base/strings.h"

namespace quorvel {

Argument::Argument(std::string_view text) : json(Reply::FromText(std::string(text)).ToJson()) {}

std::string Arguments::ToJson() const {
  std::vector<std::string> pieces;
  pieces.reserve(items.size());
  for (const Argument& item : items) pieces.push_back(item.ToJson());
  return "[" + Join(pieces, ",") + "]";
}

std::string RequestEnvelope(std::string_view route, const Arguments& arguments) {
  // Doubled braces are fmt's way to write one: "x" with {7} gives {"m":"x","a":[7]}.
  return fmt::format(R"({{"m":{},"a":{}}})", Argument(route).ToJson(), arguments.ToJson());
}

}  // namespace quorvel
