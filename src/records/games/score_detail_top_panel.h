#pragma once

#include <array>

#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

class ToggleGroup;

// One finished game: everybody's results on one tab, the user's own figures on the other.
class ScoreDetailTopPanel : public BasePlane {
 public:
  // Pushes it on the hall's navigator.
  void Open(std::string recordId);

  void SetData(const Reply& reply);
  void SetPaiData(const Reply& reply);

  // The game's room.
  std::string id;

 private:
  static constexpr int kHighlights = 4;

  void OnCreate() override;
  void OnAddStart() override;
  void OnAddComplete() override;
  void ShowTab(int tab);
  void RefreshList(const std::vector<Reply>& players);
  void ResetPai();
  void ShowHighlight(int index, const Reply& hand);
  Ref<Node> Highlight(int index) const;

  Ref<ToggleGroup> tabs;
  Ref<Node> game;
  Ref<Node> figures;
  std::array<std::string, kHighlights> handIds;  // empty where the game has no such hand
};

}  // namespace quorvel
