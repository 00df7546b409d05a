#pragma once

#include <map>
#include <string>

#include "practice_server/core/world.h"

namespace practice {

// Plays the outside sign-in service: a page that asks for consent, and the poll of its answer.
class BrowserSignIn : public Topic {
 public:
  explicit BrowserSignIn(World& world);

  // Whether this is what a poll handed out to stand in for the user's password.
  bool Accepts(const User& candidate, const std::string& password) const;

 private:
  WebResponse Ask(const WebRequest& request) const;
  WebResponse Finish(const WebRequest& request);
  WebResponse Poll(const WebRequest& request);

  User& user;
  const std::string ticket = SecretText(32);
  std::map<std::string, bool> consents;  // By the client's state text.
};

}  // namespace practice
