#include "practice_server/core/prices.h"
#include "practice_server/core/world.h"

namespace practice {
namespace {

bool IsBuiltInHead(std::string_view head) {
  for (int index = 1; index <= 24; ++index) {
    if (head == fmt::format("sys_head_{:02}", index)) return true;
  }
  return false;
}

// The personal centre: the user's own record and its editors, feedback and service contacts.
class Profile : public Topic {
 public:
  explicit Profile(World& world) : Topic(world) {
    On("g/QDGetPlayerInfo", &Profile::GetRecord);
    On("g/QDModifierName", &Profile::SetName);
    On("g/QDModifierSex", &Profile::SetSex);
    On("g/QDModifierSignature", &Profile::SetSignature);
    On("g/QDUpdateHead", &Profile::SetHead);
    On("g/QDSendAgreement", &Profile::TakeFeedback);
    On("g/QDGetServices", &Profile::GetContacts);
  }

 private:
  void GetRecord(Request& request) const {
    const User& user = request.Sender();
    request.Reply({{"playerURL", user.head},
                   {"playerID", user.id},
                   {"playerName", user.name},
                   {"playerSex", user.sex},
                   {"playerSignature", user.signature},
                   {"playerDiamond", std::to_string(user.diamonds)},
                   {"playerGold", std::to_string(user.gold)},
                   {"hasPassword", Flag(!user.password.empty())}});
  }

  void SetName(Request& request) {
    const std::string name = Trim(request.Text(0));
    Require(!name.empty(), "请输入昵称");
    Require(TextLength(name) <= 12, "超出字数限制");
    for (const User* other : world.users.All()) Require(other->name != name, "该昵称已被使用");
    User& user = request.Sender();
    user.PayDiamonds(user.renamePrice);
    user.renamePrice = kRenamePrice;
    user.name = name;
    request.Reply({{"message", "修改成功"}, {"name", name}});
  }

  void SetSex(Request& request) {
    request.Sender().sex = Flag(request.Switch(0));
    request.Reply({{"message", "修改成功"}, {"sex", request.Sender().sex}});
  }

  void SetSignature(Request& request) {
    Require(TextLength(request.Text(0)) <= 56, "超出字数限制");
    request.Sender().signature = request.Text(0);
    request.Reply({{"message", "修改成功"}, {"str", request.Text(0)}});
  }

  void SetHead(Request& request) {
    Require(IsBuiltInHead(request.Text(0)), "请选择系统头像");
    request.Sender().head = request.Text(0);
    request.Reply({{"message", "修改成功"}, {"url", request.Text(0)}});
  }

  void TakeFeedback(Request& request) const {
    Require(!Trim(request.Text(0)).empty(), "请输入意见");
    Require(TextLength(request.Text(0)) <= 50, "超出字数限制");
    request.Reply({{"message", "提交成功，感谢您的反馈"}});
  }

  void GetContacts(Request& request) const {
    request.Reply({{"telegram", "@quorvel_example"},
                   {"line", "quorvel_example"},
                   {"whatsapp", "+1 202 555 0100"},
                   {"publicChannel", "@quorvel_example_news"}});
  }
};

const RegisterTopic<Profile> registration;

}  // namespace
}  // namespace practice
