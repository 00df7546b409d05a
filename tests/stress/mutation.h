#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Every way to spoil one value of a reply, at any depth: missing, null, of another type, huge,
// negative, empty or very long, and for lists, joined or not, too short and too long.
std::vector<std::string> Mutations(std::string_view json);

}  // namespace quorvel
