#pragma once

#include "core/shell/planes/base_plane.h"

namespace quorvel {

// The product's name and version, with links to the legal pages and the web site.
class AboutOurTopPanel : public BasePlane {
 public:
  static void OpenLegalUrl(std::string_view url);

 private:
  void OnCreate() override;
  void Productize();
  void EnsureLinkButtons();
  void MakeLink(std::string name, std::string_view caption, Vec2 position, std::string url);
};

}  // namespace quorvel
