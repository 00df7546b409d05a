/*
 * A plane whose heading comes from data at hand and whose code image arrives by reply.
 */
#pragma once

#include "core/net/reply.h"
#include "core/shell/planes/base_plane.h"

namespace quorvel {

// The club's QR code.
class erweimaTopPanel : public BasePlane {
 public:
  void GetErWeiMaCallBack(const Reply& reply);

 private:
  void OnCreate() override;
  void OnAddStart() override;
  void OnAddComplete() override;
};

}  // namespace quorvel
