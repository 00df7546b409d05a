#pragma once

#include <array>

#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

// One played hand, street by street.
class TheGamePaiRecordTopPanel : public BasePlane {
 public:
  void Open(std::string handId, std::string title);
  void SetData(const Reply& reply);

  std::string id;
  std::string titlePai;  // the hand's title

 private:
  void OnCreate() override;
  void OnAddComplete() override;
  void ShowHeader(const Reply& reply);
  void ShowStreets(const Reply& reply);
  void ShowInsurance(const std::vector<Reply>& blocks);
  void ShapeSections();
  void ClearList();

  Ref<Node> content;
  std::vector<Ref<Node>> sections;  // each a title and then its rows
  std::array<Ref<Node>, 3> gos;     // the insurance blocks, by type
};

}  // namespace quorvel
