#pragma once

#include "core/net/reply.h"
#include "engine/scene/component.h"

namespace quorvel {

// The notice type of the system's own notices. Every other type is a club's.
inline constexpr std::string_view kSystemNotices = "1";

// A row that leads to a club's notices, or to one notice.
class NoticeItem : public Component {
 public:
  enum class Role { Club, Notice };

  static constexpr const char* kTemplate = "records/notices/notice_item";

  explicit NoticeItem(Role role) : type2(role) {}
  void SetData(const Reply& entry);

 private:
  void OnCreate() override { OnTap("", &NoticeItem::Follow); }
  void Follow();

  Role type2;
  std::string type;
  std::string id;
};

}  // namespace quorvel
