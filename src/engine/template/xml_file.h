#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

struct SourcePlace {
  // Throws BadFile.
  [[noreturn]] void Fail(std::string_view reason) const;

  std::string_view file;  // lives as long as the process
  int line = 0;
};

struct XmlAttribute {
  std::string name;
  std::string value;
  SourcePlace place;
  mutable bool wasRead = false;
};

struct XmlElement {
  // Null when it has none of that name. Marks it as read.
  const XmlAttribute* Attribute(std::string_view name) const;

  std::string tag;
  std::vector<XmlAttribute> attributes;
  SourcePlace place;
};

struct XmlTree : XmlElement {
  std::vector<XmlTree> children;
};

// Throws BadFile, in which `file` names the text.
XmlTree ParseXml(std::string_view text, const std::string& file);

}  // namespace quorvel
