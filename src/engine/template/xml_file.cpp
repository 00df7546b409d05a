/*
 * Parses XML with pugixml and copies it into trees that know the source line of each element and
 * attribute. Reader first notes where the lines end, then Read copies the nodes recursively and
 * PlaceOf turns their offsets into lines. Names and values go through Keep, a store shared by all
 * threads, so a tree depends on neither the source text nor the parser's document.
 */
#include "engine/template/xml_file.h"

#include <pugixml.hpp>

#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "engine/base/errors.h"

namespace quorvel {
namespace {

class Reader {
 public:
  Reader(std::string_view text, const std::string& name) : file(name) {
    for (size_t at = 0; (at = text.find('\n', at)) != text.npos; ++at) {
      lineEnds.push_back(static_cast<ptrdiff_t>(at));
    }
  }

  SourcePlace PlaceOf(ptrdiff_t offset) const {
    return {file,
            static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1};
  }

  XmlTree Read(pugi::xml_node source) const {
    XmlTree tree;
    tree.tag = KeptText(source.name());
    tree.place = PlaceOf(source.offset_debug());
    if (source.type() != pugi::node_element) tree.place.Fail("text outside an attribute");
    for (const pugi::xml_attribute attribute : source.attributes()) {
      // Looking up by name finds the first attribute of that name, so a repeated one differs from
      // what is found.
      if (source.attribute(attribute.name()) != attribute) {
        tree.place.Fail(std::string(attribute.name()) + " is given twice");
      }
      // Names point into the parser's copy of the text, so their distance is a distance in it.
      const SourcePlace place = PlaceOf(source.offset_debug() + (attribute.name() - source.name()));
      tree.attributes.push_back({KeptText(attribute.name()), KeptText(attribute.value()), place});
    }
    for (const pugi::xml_node child : source.children()) tree.children.push_back(Read(child));
    return tree;
  }

 private:
  KeptText file;
  std::vector<ptrdiff_t> lineEnds;
};

struct TextHash {
  using is_transparent = void;
  // Strings and views hash alike here, as a lookup by view needs.
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// A set's elements stay where they are when it grows, and nothing is erased, so the pointer holds
// for good. KeptText compares by pointer and relies on there being one copy per text.
const std::string* Keep(std::string_view text) {
  static std::mutex guard;
  static std::unordered_set<std::string, TextHash, std::equal_to<>> kept;
  const std::scoped_lock lock(guard);
  auto found = kept.find(text);
  if (found == kept.end()) found = kept.emplace(text).first;
  return &*found;
}

}  // namespace

KeptText::KeptText() {
  // Keeping the pointer spares later default constructions the lock and the lookup.
  static const std::string* const empty = Keep({});
  text = empty;
}

KeptText::KeptText(std::string_view text) : text(Keep(text)) {}

void SourcePlace::Fail(std::string_view reason) const { throw BadFile(file, line, reason); }

const XmlAttribute* XmlElement::Attribute(std::string_view name) const {
  for (const XmlAttribute& attribute : attributes) {
    // Lengths and first letters first: most names differ in those, which cost less to compare.
    const std::string& own = attribute.name.Str();
    if (own.size() != name.size()) continue;
    if (!name.empty() && own[0] != name[0]) continue;
    if (own != name) continue;
    // ConfigureNode reports the attributes that never got this mark.
    attribute.wasRead = true;
    return &attribute;
  }
  return nullptr;
}

XmlTree ParseXml(std::string_view text, const std::string& file) {
  const Reader reader(text, file);
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) reader.PlaceOf(result.offset).Fail(result.description());
  // The default parse options drop comments, so one after the root does not count as a sibling.
  if (const pugi::xml_node second = document.document_element().next_sibling()) {
    reader.PlaceOf(second.offset_debug()).Fail("more than one root element");
  }
  return reader.Read(document.document_element());
}

}  // namespace quorvel
