#include "practice_server/clubs/clubs.h"

namespace practice {
namespace {

constexpr char kSystem[] = "1";
constexpr char kClub[] = "2";

Json NoticeRow(const Notice& notice, const char* type) {
  return {{"type", type},
          {"id", notice.id},
          {"title", notice.title},
          {"time", ShortDateText(notice.postedAt)}};
}

Json ClubNoticeRow(const Notice& notice, const Club& club) {
  Json row = NoticeRow(notice, kClub);
  row["iconUrl"] = club.profile.icon;
  return row;
}

// The system's notices, and the announcements of the reader's clubs.
class Notices : public ClubTopic {
 public:
  explicit Notices(World& world) : ClubTopic(world) {
    for (const Json& entry : LoadSeed("notices")) {
      system.push_back({entry.at("id"), entry.at("title"), entry.at("content"),
                        world.clock.Ago(1h * entry.at("hoursAgo").get<int>())});
    }
    On("g/QDGetNotice", &Notices::ListSources);
    On("g/QDGetNoticelist", &Notices::List);
    On("g/QDGetNoticeContent", &Notices::Show);
  }

 private:
  // Each source with its newest notice.
  void ListSources(Request& request) {
    Json rows = Json::array();
    if (!system.empty()) rows.emplace_back(NoticeRow(system.front(), kSystem))["name"] = "系统";
    for (const Club* club : clubs.Of(request.Sender())) {
      if (club->announcements.empty()) continue;
      rows.emplace_back(ClubNoticeRow(club->announcements.front(), *club))
          .update({{"id", club->id}, {"name", club->profile.name}});
    }
    request.Reply({{"notices", rows}});
  }

  void List(Request& request) {
    Json rows = Json::array();
    if (request.Text(0) == kSystem) {
      for (const Notice& notice : system) rows.push_back(NoticeRow(notice, kSystem));
    } else {
      const Club& club = clubs.For(request, Role::kMember, 1);
      for (const Notice& notice : club.announcements) rows.push_back(ClubNoticeRow(notice, club));
    }
    request.Reply({{"msglist", rows}});
  }

  void Show(Request& request) {
    const std::vector<Notice> readable =
        request.Text(0) == kSystem ? system : AnnouncementsFor(request.Sender());
    const auto notice = std::ranges::find(readable, request.Text(1), &Notice::id);
    Require(notice != readable.end(), "该消息不存在或已被删除");
    request.Reply({{"title", notice->title}, {"content", notice->content}});
  }

  std::vector<Notice> AnnouncementsFor(const User& user) {
    std::vector<Notice> all;
    for (const Club* club : clubs.Of(user)) {
      all.insert(all.end(), club->announcements.begin(), club->announcements.end());
    }
    return all;
  }

  std::vector<Notice> system;  // The newest first.
};

const RegisterTopic<Notices> registration;

}  // namespace
}  // namespace practice
