/*
 * Owns the clubs and is where the other club topics look them up, check a sender's role and change
 * a club as a whole. The constructor loads clubs and announcements from the seed and hooks into
 * room requests and sign-ins; Start adds the seeded rooms later. Rooms live in the world and point
 * back by club id, with a copy of the club's name that has to be kept in step.
 */
#include "practice_server/clubs/clubs.h"

namespace practice {

Clubs::Clubs(World& world) : Topic(world) {
  for (const Json& entry : seed) {
    Club& club = clubs[entry.at("id").get<std::string>()] = ClubFromSeed(entry, world);
    for (const Json& notice : entry.value("announcements", Json::array())) {
      // Announce inserts at the front, so the newest-first order needs seed entries that run from
      // the oldest to the newest.
      Announce(club, notice.at("title"), notice.at("content"),
               world.clock.Ago(1h * notice.at("hoursAgo").get<int>()));
    }
  }
  world.rooms.requested.Listen([this](Room& room) { AdmitRoom(room); });
  world.signedIn.Listen([this](User& user) { NoteActivity(user); });
  // Stamped at sign-out as well, so that idle time counts from the end of a session and not from
  // its start.
  world.signedOut.Listen([this](User& user) { NoteActivity(user); });
}

void Clubs::Start() {
  // Older than the rooms outside clubs, so that those lead the hall's list.
  Duration age = 30min;
  for (const Json& entry : seed) {
    const Club& club = Get(entry.at("id").get<std::string>());
    for (const Json& roomEntry : entry.value("rooms", Json::array())) {
      Room room = RoomFromSeed(roomEntry, world.users);
      room.clubId = club.id;
      room.clubName = club.profile.name;
      // The age runs on over all clubs: the first room is 31 minutes old, the next 32, whichever
      // club it belongs to.
      world.rooms.Open(room).openedAt = world.clock.Ago(age += 1min);
    }
  }
}

Club& Clubs::Found(User& owner, ClubProfile profile) {
  const std::string id = std::to_string(nextId++);
  const UnixMs now = world.clock.Now();
  // A map's entries stay where they are when others come or go, so this reference holds until the
  // club itself is dissolved.
  return clubs[id] = {.id = id,
                      .profile = std::move(profile),
                      .members = {{&owner, Role::kOwner, now, now}}};
}

void Clubs::Edit(Club& club, ClubProfile profile) {
  club.profile = std::move(profile);
  // Each room carries its own copy of the name, which would otherwise stay the old one.
  for (Room* room : RoomsOf(club)) room->clubName = club.profile.name;
}

void Clubs::Announce(Club& club, std::string title, std::string content, UnixMs time) {
  club.announcements.insert(
      club.announcements.begin(),
      {std::to_string(nextAnnouncementId++), std::move(title), std::move(content), time});
}

void Clubs::Dissolve(Club& club) {
  // RoomsOf returns a list of its own, so closing rooms does not disturb the loop. It has to run
  // before the erase, as it reads the club's id.
  for (const Room* room : RoomsOf(club)) world.rooms.Close(room->id);
  // Destroys the club: the caller's reference is dead from here on.
  clubs.erase(clubs.find(club.id));
}

Club* Clubs::Find(std::string_view id) {
  const auto found = clubs.find(id);
  return found == clubs.end() ? nullptr : &found->second;
}

Club& Clubs::Get(std::string_view id) {
  Club* club = Find(id);
  Require(club, "俱乐部不存在或已解散");
  return *club;
}

Club& Clubs::For(const Request& request, Role least, size_t index) {
  return For(request.Sender(), least, request.Text(index));
}

Club& Clubs::For(const User& user, Role least, std::string_view id) {
  Club& club = Get(id);
  // Grants would turn an outsider away too, but with a message about rank; this check gives the
  // fitting one. For kMember the next check then always passes.
  Require(club.FindMember(user), "您不是该俱乐部的成员");
  Require(club.Grants(user, least),
          least == Role::kOwner ? "只有创建者可以进行此操作" : "只有创建者和管理员可以进行此操作");
  return club;
}

std::vector<Club*> Clubs::All() {
  std::vector<Club*> all;
  all.reserve(clubs.size());
  for (auto& [id, club] : clubs) all.push_back(&club);
  return all;
}

std::vector<Club*> Clubs::Of(const User& user, Role least) {
  std::vector<Club*> found = All();
  std::erase_if(found, [&](const Club* club) { return !club->Grants(user, least); });
  return found;
}

std::vector<Room*> Clubs::RoomsOf(const Club& club) {
  std::vector<Room*> rooms = world.rooms.All();
  std::erase_if(rooms, [&](const Room* room) { return room->clubId != club.id; });
  return rooms;
}

void Clubs::AdmitRoom(Room& room) {
  if (room.clubId.empty()) return;
  // The room's owner must be at least a manager of the club that the room names; otherwise For
  // refuses the request. The name is taken from the club, not from the request.
  room.clubName = For(*room.owner, Role::kManager, room.clubId).profile.name;
}

void Clubs::NoteActivity(const User& user) {
  // Of lists just the clubs that the user belongs to, so GetMember cannot refuse here.
  for (Club* club : Of(user)) club->GetMember(user).activeAt = world.clock.Now();
}

}  // namespace practice
