#pragma once

#include "core/net/reply.h"
#include "engine/scene/node.h"

namespace quorvel {

class ScrollView;

// A list whose rows are built afresh for every reply, and what it shows in their place.
class RowList {
 public:
  // `holder` has the children "Scroll View" and "tip". The root of `rowTemplate` is a ClubRow.
  void Bind(const Ref<Node>& holder, std::string rowTemplate,
            std::string_view rowParent = "Viewport/Content");

  // Replaces the rows; without entries the placeholder is shown.
  void Show(const std::vector<Reply>& entries);
  void Append(const std::vector<Reply>& entries);
  void ShowPlaceholder(bool shown) { placeholder->SetActive(shown); }
  // Neither rows nor placeholder, until the next reply.
  void Clear();

  const Ref<ScrollView>& View() const { return view; }

 private:
  void ClearList();

  Ref<ScrollView> view;
  Ref<Node> content;
  Ref<Node> placeholder;
  std::string path;
};

}  // namespace quorvel
