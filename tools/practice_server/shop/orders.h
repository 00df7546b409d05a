#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "practice_server/core/world.h"

namespace practice {

struct DiamondPackage {
  std::string id;
  int count = 0;
  std::string price;  // In dollars.
};

// Diamond orders. A manual one waits for approval on the page "/orders", an online one on its own
// pay page.
class Orders : public Topic {
 public:
  explicit Orders(World& world);

  bool HasPendingTransfer(const User& user) const;
  void PlaceTransfer(User& user, const DiamondPackage& package, const std::string& reference);
  // Gives the address of the pay page.
  std::string PlaceOnline(User& user, const DiamondPackage& package);

 private:
  enum class State { kPending, kCredited, kClosed };

  struct Order {
    bool IsTransfer() const { return !reference.empty(); }

    User* user;
    int diamonds;
    std::string price;
    std::string reference;
    UnixMs placedAt;
    State state = State::kPending;
  };

  int Place(Order order);
  // Carries out the "answer" that a page's form sent, if there is one.
  void Settle(const WebRequest& request);
  int IdOf(const WebRequest& request) const;
  std::string Describe(int id, std::string_view page) const;
  WebResponse ShowAll(const WebRequest& request);
  WebResponse ShowPayPage(const WebRequest& request);

  std::map<int, Order, std::greater<>> orders;  // By id, the newest first.
};

}  // namespace practice
