#pragma once

#include <map>
#include <string>

#include "practice_server/core/world.h"
#include "practice_server/poker/hand_store.h"

namespace practice {

// The finished hands of every room, live or seeded. Each can be downloaded for replay.
class HandHistory : public Topic {
 public:
  explicit HandHistory(World& world);

  poker::HandStore hands;

 private:
  // A replay shows its viewer's hole cards, so its address cannot be guessed.
  struct Download {
    const poker::HandRecord* hand;
    std::string viewerId;
  };

  void OfferReplay(Request& request);
  WebResponse ServeReplay(const WebRequest& request);

  std::map<std::string, Download> downloadsByPath;
};

}  // namespace practice
