#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace practice {

struct WebRequest {
  // From the query or the posted form; empty when absent.
  std::string Parameter(const std::string& name) const;

  std::string path;
  std::map<std::string, std::string> parameters;
};

struct WebResponse {
  std::string body;
  std::string contentType = "text/html; charset=utf-8";
  int status = 200;
};

// The pages and files of the web origin. Handlers run on the world's thread.
class Web {
 public:
  using Handler = std::function<WebResponse(const WebRequest&)>;

  explicit Web(std::string origin) : origin(std::move(origin)) {}

  // A path that ends in "*" takes everything that starts like it. A Refusal is answered with 404.
  void On(std::string path, Handler handler);
  WebResponse Serve(const WebRequest& request) const;
  std::string Url(std::string_view path) const { return origin + std::string(path); }

 private:
  std::string origin;
  std::map<std::string, Handler> handlers;
};

std::string EscapeHtml(std::string_view text);
std::string EscapeUrl(std::string_view text);
// A whole page in the client's colours; `content` is HTML.
WebResponse HtmlPage(std::string_view title, std::string_view content);

}  // namespace practice
