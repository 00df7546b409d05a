#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "practice_server/core/json.h"

namespace practice {

class Link;

// A player: a person with an account, or a bot. Users are never removed, so references stay good.
struct User {
  bool IsOnline() const { return link != nullptr; }
  // Does nothing while the user is offline.
  void Push(std::string_view route, Json values = Json::object()) const;
  // Tells the client its diamonds and gold; call it after changing either.
  void PushBalances() const;
  // Takes the diamonds and pushes the balances, or refuses the request.
  void PayDiamonds(int64_t price);
  // Whether a search finds the user: by the whole id or a piece of the name.
  bool Matches(std::string_view wanted) const;

  std::string id;
  std::string account;   // Empty for a bot.
  std::string password;  // Empty when the account has none.
  std::string name;
  std::string head;  // A built-in id such as "sys_head_07", or a picture's address.
  std::string sex;   // "1" male, "0" female.
  std::string signature;
  int64_t diamonds = 0;
  int64_t gold = 0;
  bool isBot = false;
  int renamePrice = 0;  // The first new name is free.
  Link* link = nullptr;
};

// Everyone the server knows, starting with seed/users.json.
class Users {
 public:
  Users();

  // Gives the user the next free id.
  User& Add(User user);
  User* Find(std::string_view id);
  User* FindByAccount(std::string_view account);
  // Refuses the request when there is no such user.
  User& Get(std::string_view id);
  // Both in the order of their ids.
  std::vector<User*> All();
  std::vector<User*> Bots();
  // The users that a seed file lists as ids and ranges: "100001 100101-100108".
  std::vector<User*> Listed(std::string_view list);

 private:
  std::map<std::string, User, std::less<>> users;
  int nextId = 200001;
};

}  // namespace practice
