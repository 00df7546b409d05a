/*
 * Answers web requests by finding the handler whose pattern fits the path, and turns a handler's
 * failure into an error page. Handlers are stored by On and looked up by Serve on each request.
 * HtmlPage puts the shared frame around a page's content, and the two escape functions prepare
 * text for HTML or for a URL.
 */
#include "practice_server/core/web.h"

#include "practice_server/core/event.h"
#include "practice_server/core/request.h"

namespace practice {
namespace {

// Passed to fmt as an argument and not written into the format string, so its braces need no
// doubling.
constexpr std::string_view kStyle = R"(
body { margin: 0; padding: 32px 16px; background: #0E1513; color: #F2EDE0;
       font: 16px/1.7 "Noto Sans CJK SC", sans-serif }
main, header, footer { max-width: 520px; margin: auto; box-sizing: border-box }
header { color: #C9A861; letter-spacing: 6px; text-align: center; padding-bottom: 20px }
main { background: #19231F; border: 1px solid #2A3731; border-radius: 16px; padding: 28px }
footer { color: #98A39C; font-size: 13px; text-align: center; padding-top: 20px }
h1 { margin: 0 0 16px; font-size: 24px }
h2 { margin: 24px 0 4px; font-size: 17px; color: #C9A861 }
a, b { color: #E6BD52 }
small { color: #98A39C }
section { border-top: 1px solid #2A3731; padding: 14px 0 }
img.head { float: left; width: 52px; margin-right: 14px; border-radius: 50% }
button { margin: 12px 12px 0 0; padding: 12px 28px; border: 0; border-radius: 10px; font: inherit;
         background: #C9A861; color: #0E1513; cursor: pointer }
button.plain { background: #4D525C; color: #F2EDE0 }
)";

WebResponse ErrorPage(int status, std::string_view message) {
  WebResponse page = HtmlPage("无法打开页面", fmt::format("<p>{}</p>", EscapeHtml(message)));
  page.status = status;
  return page;
}

bool Matches(std::string_view pattern, std::string_view path) {
  return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1))
                                : path == pattern;
}

}  // namespace

std::string WebRequest::Parameter(const std::string& name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? "" : found->second;
}

// A second handler for the same path replaces the first without complaint, unlike World::On, which
// throws.
void Web::On(std::string path, Handler handler) { handlers[std::move(path)] = std::move(handler); }

WebResponse Web::Serve(const WebRequest& request) const {
  // Backwards, so that the longer of two matching patterns wins.
  const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& entry) {
    return Matches(entry.first, request.path);
  });
  if (found == handlers.rend()) return ErrorPage(404, "页面不存在");

  WebResponse response;
  const bool served = Guarded(found->first, [&] {
    // Refusals are caught inside the guarded call, so their text reaches the visitor with a 404.
    // Another failure that Guarded reports gives the general 500 page instead.
    try {
      response = found->second(request);
    } catch (const Refusal& refusal) {
      response = ErrorPage(404, refusal.what());
    }
  });
  return served ? response : ErrorPage(500, "服务器内部错误");
}

std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    // '<' becomes "&#60;". Both quotes are covered too, so the result also fits inside an
    // attribute. The bytes of Chinese text pass unchanged.
    if (std::string_view("<>&\"'").find(character) == std::string_view::npos) {
      escaped += character;
    } else {
      escaped += fmt::format("&#{};", static_cast<int>(character));
    }
  }
  return escaped;
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  // The bytes must be unsigned: those of UTF-8 text lie above 127, and as negative values they
  // would be invalid for isalnum and print with a minus sign. A space becomes "%20".
  for (const unsigned char byte : text) {
    if (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.') {
      escaped += static_cast<char>(byte);
    } else {
      escaped += fmt::format("%{:02X}", byte);
    }
  }
  return escaped;
}

WebResponse HtmlPage(std::string_view title, std::string_view content) {
  // The title is escaped here but the content goes in as it is, so callers escape any plain text
  // in it first, as ErrorPage does.
  return {fmt::format(R"(<!doctype html><html lang="zh"><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{0} · Quorvel</title><style>{1}</style>
<header>QUORVEL</header><main><h1>{0}</h1>{2}</main>
<footer>本地练习服务器 · 所有账号、金额与订单均为虚构</footer></html>)",
                      EscapeHtml(title), kStyle, content)};
}

}  // namespace practice
