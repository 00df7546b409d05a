#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/net/reply.h"
#include "engine/scene/node.h"
#include "uikit/list/list_row.h"

namespace quorvel {

// A percentage ring by its path, with the key of its fraction.
struct Ring {
  std::string_view path;
  std::string_view key;
  std::string_view caption;
};

// Writes the texts of one record, a reply or a list row, into the parts below one node. A key that
// the record lacks reads as empty, for both.
class RecordView {
 public:
  RecordView(Ref<Node> root, Reply reply) : root(std::move(root)), reply(std::move(reply)) {}
  RecordView(Ref<Node> root, const ListRow& row) : root(std::move(root)), listRow(&row) {}

  std::string Value(std::string_view key) const;
  void Write(std::string_view path, std::string_view text) const;
  void Text(std::string_view path, std::string_view key, std::string_view prefix = {}) const;
  // In the score colour.
  void Score(std::string_view path, std::string_view key) const;
  void Show(std::string_view path, bool shown) const;
  void Picture(std::string_view path, std::string_view key) const;
  void Cards(std::string_view path, std::string_view key) const;
  // Starts them from zero, as one group.
  void Rings(std::span<const Ring> rings) const;

  Ref<Node> root;

 private:
  Reply reply;
  const ListRow* listRow = nullptr;
};

}  // namespace quorvel
