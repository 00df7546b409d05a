/*
 * Keeps the players in a map keyed by id text and hands out pointers and references into it. The
 * constructor fills the map from the seed, and Add puts later players under ids counted up from
 * nextId. Get builds on Find and refuses the request where Find gives null; Listed builds on Get.
 * Balance changes go through the user itself, which checks, subtracts and then tells the client.
 */
#include "practice_server/core/users.h"

#include "practice_server/core/files.h"
#include "practice_server/core/link.h"
#include "practice_server/core/request.h"
#include "practice_server/core/text.h"

namespace practice {

void User::Push(std::string_view route, Json values) const {
  if (link) link->Send(route, std::move(values));
}

void User::PushBalances() const {
  Push("<UpdateGoldDiamond>",
       {{"diamond", std::to_string(diamonds)}, {"gold", std::to_string(gold)}});
}

void User::PayDiamonds(int64_t price) {
  // The check comes before the subtraction, so a refused payment leaves the balance as it was. A
  // price equal to the balance passes and leaves 0.
  Require(diamonds >= price, "钻石不足");
  diamonds -= price;
  PushBalances();
}

bool User::Matches(std::string_view wanted) const { return id == wanted || Contains(name, wanted); }

Users::Users() {
  for (const Json& entry : LoadSeed("users")) {
    // An entry without "account" becomes a bot. Missing balances fall back to 2000 diamonds and
    // 5000000 gold, while a missing id, name, head or sex throws.
    users[entry.at("id").get<std::string>()] = {.id = entry.at("id"),
                                                .account = entry.value("account", ""),
                                                .password = entry.value("password", ""),
                                                .name = entry.at("name"),
                                                .head = entry.at("head"),
                                                .sex = entry.at("sex"),
                                                .signature = entry.value("signature", ""),
                                                .diamonds = entry.value("diamonds", 2000),
                                                .gold = entry.value("gold", 5000000),
                                                .isBot = !entry.contains("account")};
  }
}

User& Users::Add(User user) {
  user.id = std::to_string(nextId++);
  // Returns the stored copy, not the parameter. Map entries don't move, so the reference outlives
  // later additions.
  return users[user.id] = user;
}

User* Users::Find(std::string_view id) {
  const auto found = users.find(id);
  return found == users.end() ? nullptr : &found->second;
}

User* Users::FindByAccount(std::string_view account) {
  for (auto& [id, user] : users) {
    // Bots have an empty account, so without the isBot test an empty account name would find one.
    if (!user.isBot && user.account == account) return &user;
  }
  return nullptr;
}

User& Users::Get(std::string_view id) {
  User* user = Find(id);
  Require(user, "用户不存在");
  return *user;
}

std::vector<User*> Users::All() {
  std::vector<User*> all;
  all.reserve(users.size());
  for (auto& [id, user] : users) all.push_back(&user);
  return all;
}

std::vector<User*> Users::Bots() {
  std::vector<User*> bots = All();
  std::erase_if(bots, [](const User* user) { return !user->isBot; });
  return bots;
}

std::vector<User*> Users::Listed(std::string_view list) {
  std::vector<User*> listed;
  for (const std::string& range : Split(list, ' ')) {
    const std::vector<std::string> ends = Split(range, '-');
    // A lone id is both the first and the last piece, so the loop runs once; "100101-100108" gives
    // eight users. An unknown id inside a range makes Get refuse the whole list.
    for (int id = std::stoi(ends.at(0)); id <= std::stoi(ends.back()); ++id) {
      listed.push_back(&Get(std::to_string(id)));
    }
  }
  return listed;
}

}  // namespace practice
