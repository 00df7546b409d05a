/*
 * Serves the index, the invitation and the text pages, and gives the client the link patterns for
 * sharing. The text pages are pure data: each key of the "pages" seed is a path, which the
 * constructor registers and ShowText looks up again.
 */
#include "practice_server/core/world.h"

namespace practice {
namespace {

// The web origin's front page, its text pages, and the invitation with the settings that name it.
class Pages : public Topic {
 public:
  explicit Pages(World& world) : Topic(world) {
    On("g/QDGetShareConfig", &Pages::GetShareSettings);
    OnPage("/", &Pages::ShowIndex);
    OnPage("/invite", &Pages::ShowInvitation);
    // The seed is already loaded here, since members are initialized before the constructor's body
    // runs.
    for (const auto& page : texts.items()) OnPage(page.key(), &Pages::ShowText);
  }

 private:
  void GetShareSettings(Request& request) const {
    // "{roomId}" and "{data}" are not filled in here; they go into the links as they stand.
    request.Reply({{"shareQrEnabled", "1"},
                   {"shareInviteUrl", world.web.Url("/invite?room={roomId}")},
                   {"shareQrImageApi",
                    world.web.Url("/v1/create-qr-code/?size=280x280&margin=8&data={data}")}});
  }

  WebResponse ShowIndex(const WebRequest&) const {
    std::string content = R"(<section><a href="/orders">订单审核</a></section>)";
    for (const auto& page : texts.items()) {
      content += fmt::format(R"(<section><a href="{}">{}</a></section>)", page.key(),
                             page.value().at("title").get<std::string>());
    }
    return HtmlPage("练习服务器", content);
  }

  WebResponse ShowInvitation(const WebRequest& request) const {
    std::string content = "<p>打开 Quorvel，和朋友一起玩德州、奥马哈与短牌。</p>";
    // An unknown or absent room is no error: the page then shows the general invitation alone.
    if (const Room* room = world.rooms.Find(request.Parameter("room"))) {
      content += fmt::format(R"(<section><img class="head" src="/F/{}.png" alt=""><b>{}</b><br>
<small>房主 {} · 盲注 {}/{} · {}/{} 人</small></section>
<p>在客户端输入牌局 ID <b>{}</b> 即可入座。</p>)",
                             room->owner->head, EscapeHtml(room->name),
                             EscapeHtml(room->owner->name), room->rules.smallBlind,
                             room->rules.BigBlind(), room->seated, room->rules.seats, room->id);
    }
    return HtmlPage("朋友邀请你加入 Quorvel", content);
  }

  WebResponse ShowText(const WebRequest& request) const {
    // ShowText is registered for the keys of `texts` alone, so the path is expected to be one of
    // them.
    const Json& page = texts.at(request.path);
    std::string content;
    // A section is a pair of heading and body. Both go into the page unescaped, so the seed may
    // use markup and must escape its own special characters.
    for (const Json& section : page.at("sections")) {
      content += fmt::format("<h2>{}</h2>{}", section.at(0).get<std::string>(),
                             section.at(1).get<std::string>());
    }
    return HtmlPage(page.at("title").get<std::string>(), content);
  }

  const Json texts = LoadSeed("pages");
};

const RegisterTopic<Pages> registration;

}  // namespace
}  // namespace practice
