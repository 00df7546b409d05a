#pragma once

#include <string>

#include "core/shell/planes/base_plane.h"

namespace quorvel {

// A screen for the notices of one type and id. Opened for others than last time, it starts empty.
class NoticePlane : public BasePlane {
 public:
  // Pushes it on the hall's navigator.
  void Open(std::string noticeType, std::string noticeId);

  std::string type;
  std::string id;

 private:
  void OnCreate() override { OnTap("TitleBar/Back", &BasePlane::Close); }
  void OnAddStart() override;
  virtual void Clear() = 0;

  std::pair<std::string, std::string> openedFor;
};

}  // namespace quorvel
