#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// A text of the templates, kept once for the whole process: equal texts share one copy, and each
// use of one is a pointer. Most names and values recur across elements and templates, which live
// as long as the process.
class KeptText {
 public:
  KeptText();
  explicit KeptText(std::string_view text);

  const std::string& Str() const { return *text; }
  operator std::string_view() const { return *text; }
  size_t size() const { return text->size(); }
  bool empty() const { return text->empty(); }
  auto begin() const { return text->begin(); }
  auto end() const { return text->end(); }

  // Equal texts are one copy.
  friend bool operator==(KeptText a, KeptText b) { return a.text == b.text; }
  friend bool operator==(KeptText a, std::string_view b) { return *a.text == b; }

 private:
  const std::string* text;
};

struct SourcePlace {
  // Throws BadFile.
  [[noreturn]] void Fail(std::string_view reason) const;

  KeptText file;
  int line = 0;
};

struct XmlAttribute {
  KeptText name;
  KeptText value;
  SourcePlace place;
  mutable bool wasRead = false;
};

struct XmlElement {
  // Null when it has none of that name. Marks it as read.
  const XmlAttribute* Attribute(std::string_view name) const;

  KeptText tag;
  std::vector<XmlAttribute> attributes;
  SourcePlace place;
};

struct XmlTree : XmlElement {
  std::vector<XmlTree> children;
};

// Throws BadFile, in which `file` names the text.
XmlTree ParseXml(std::string_view text, const std::string& file);

}  // namespace quorvel
