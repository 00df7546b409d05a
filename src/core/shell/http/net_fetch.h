#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace quorvel {

class HttpClient;
class HttpExchange;
struct HttpRequest;

// How a download ended: with an error, or with its text or picture.
struct Fetched {
  explicit operator bool() const { return error.empty(); }

  std::string error;
  std::string text;
  Sprite picture;
};

// A request under way, which is dropped with this object. In a routine:
//
//   const Fetched record = co_await NetFetch::Text(url);
class [[nodiscard]] Download {
 public:
  explicit Download(HttpRequest request);
  Download(Download&&) = default;
  ~Download();

  bool IsDone() const;
  // Once, when it is done.
  Fetched Take();

  bool await_ready() const { return IsDone(); }
  void await_suspend(Routine::Handle waiting);
  Fetched await_resume() { return Take(); }

 private:
  std::shared_ptr<HttpExchange> exchange;
};

// Everything fetched over HTTP: 30 s at most, no retry, no cache, and only URLs that JudgeUrl
// allows. Exactly one of a request's two callbacks runs, on the main thread, unless its owner is
// destroyed or its job stopped first. A refused URL is reported before the call returns.
class NetFetch : public Component {
 public:
  using OnText = std::function<void(const std::string&)>;
  using OnPicture = std::function<void(const Sprite&)>;
  using OnError = std::function<void(const std::string& reason)>;
  using Form = std::vector<std::pair<std::string, std::string>>;

  static Job GetString(Ref<Object> owner, std::string url, OnText onOk, OnError onErr = {});
  static Job GetTexture(Ref<Object> owner, std::string url, OnPicture onOk, OnError onErr = {});
  static Job PostForm(Ref<Object> owner, std::string url, const Form& form, OnText onOk,
                      OnError onErr = {});
  static Job PostBytes(Ref<Object> owner, std::string url, std::string bytes, OnText onOk,
                       OnError onErr = {});

  static Download Text(std::string_view url);
  static Download Picture(std::string_view url);

  static std::string EscapeUrl(std::string_view text);
  // "a=1&b=2", escaped.
  static std::string EncodeForm(const Form& form);

  // The runner, made on first use. It is the owner for a request that must outlive its scene.
  static Ref<NetFetch> Get();
  // Opens the HTTP library on a thread of its own, so that the first fetch does not wait for it.
  static void PrepareAhead();

  // Tests set this to answer requests themselves.
  static inline std::function<void(std::shared_ptr<HttpExchange>)> standIn;

 private:
  friend class Download;

  void OnCreate() override;
  void Start(std::shared_ptr<HttpExchange> exchange);

  static inline Ref<NetFetch> inst;
  std::shared_ptr<HttpClient> client;
};

}  // namespace quorvel
