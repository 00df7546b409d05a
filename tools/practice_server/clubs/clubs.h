#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "practice_server/clubs/club.h"

namespace practice {

// Every club, starting with seed/clubs.json. The other topics of this folder hold the routes.
class Clubs : public Topic {
 public:
  explicit Clubs(World& world);
  void Start() override;

  Club& Found(User& owner, ClubProfile profile);
  void Edit(Club& club, ClubProfile profile);
  void Announce(Club& club, std::string title, std::string content, UnixMs time);
  // Closes its rooms too.
  void Dissolve(Club& club);

  Club* Find(std::string_view id);
  // Refuses the request when there is no such club.
  Club& Get(std::string_view id);
  // The club whose id is argument `index`. Refuses a sender whose role in it is below `least`.
  Club& For(const Request& request, Role least, size_t index = 0);
  // Both in the order of their ids.
  std::vector<Club*> All();
  std::vector<Club*> Of(const User& user, Role least = Role::kMember);
  std::vector<Room*> RoomsOf(const Club& club);

 private:
  Club& For(const User& user, Role least, std::string_view id);
  void AdmitRoom(Room& room);
  void NoteActivity(const User& user);

  const Json seed = LoadSeed("clubs");
  std::map<std::string, Club, std::less<>> clubs;
  int nextId = 310001;
  int nextAnnouncementId = 5001;
};

// A topic whose routes work on clubs.
class ClubTopic : public Topic {
 protected:
  explicit ClubTopic(World& world) : Topic(world), clubs(world.Get<Clubs>()) {}

  Clubs& clubs;
};

}  // namespace practice
