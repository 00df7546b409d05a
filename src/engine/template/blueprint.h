#pragma once

#include "engine/template/xml_file.h"

namespace quorvel {

// An element of a template with its includes, parameters, repeats and shorthands worked out.
struct Blueprint : XmlElement {
  std::vector<Blueprint> children;
};

// Both throw BadFile. A blueprint lives as long as the process, for components refer back to it.
const Blueprint& LoadBlueprint(std::string_view path);
const Blueprint& ParseBlueprint(std::string_view xml, const std::string& file);

}  // namespace quorvel
