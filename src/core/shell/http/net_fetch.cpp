#include "core/shell/http/net_fetch.h"

#include "core/shell/http/curl_library.h"
#include "core/shell/http/http_client.h"
#include "core/shell/http/http_exchange.h"
#include "core/shell/http/url.h"
#include "engine/base/shared_library.h"
#include "engine/base/strings.h"
#include "engine/scene/stage.h"

namespace quorvel {
namespace {

// Waits for a download on behalf of its owner.
class DownloadTask : public Task {
 public:
  DownloadTask(Ref<Object> owner, Download download, Callback<const Fetched&> deliver)
      : Task(std::move(owner)), download(std::move(download)), deliver(std::move(deliver)) {}

  void Advance() override {
    if (!download.IsDone()) return;
    Stop();
    deliver(download.Take());
  }

  // The exchange wakes the loop when it is done.
  double NextAdvance() const override { return download.IsDone() ? kEveryFrame : kWhenWoken; }

 private:
  Download download;
  Callback<const Fetched&> deliver;
};

template <class Result>
Job Fetch(const Ref<Object>& owner, HttpRequest request, Result Fetched::*result,
          std::function<void(const Result&)> onOk, NetFetch::OnError onErr) {
  const Callback<const Fetched&> deliver(owner, [=](const Fetched& fetched) {
    if (fetched && onOk) onOk(fetched.*result);
    if (!fetched && onErr) onErr(fetched.error);
  });
  if (const auto refusal = JudgeUrl(request.url).refusal) {
    deliver({.error = *refusal});
    return {};
  }
  return Job(Stage::Get().Run(
      std::make_unique<DownloadTask>(owner, Download(std::move(request)), deliver)));
}

}  // namespace

QUORVEL_COMPONENT(NetFetch);

Download::Download(HttpRequest request)
    : exchange(std::make_shared<HttpExchange>(std::move(request))) {
  if (const auto refusal = JudgeUrl(exchange->request.url).refusal) {
    exchange->Fail(*refusal);
  } else {
    NetFetch::Get()->Start(exchange);
  }
}

Download::~Download() {
  if (exchange) exchange->Abandon();
}

bool Download::IsDone() const { return exchange->IsDone(); }

Fetched Download::Take() {
  Fetched fetched{exchange->error, std::move(exchange->body)};
  if (fetched && exchange->picture) {
    fetched.picture = Sprite::From(std::move(*exchange->picture), exchange->request.url);
  }
  return fetched;
}

void Download::await_suspend(Routine::Handle waiting) {
  Wait([this] { return IsDone(); }, Task::kWhenWoken).await_suspend(waiting);
}

Job NetFetch::GetString(Ref<Object> owner, std::string url, OnText onOk, OnError onErr) {
  return Fetch(owner, {std::move(url)}, &Fetched::text, std::move(onOk), std::move(onErr));
}

Job NetFetch::GetTexture(Ref<Object> owner, std::string url, OnPicture onOk, OnError onErr) {
  return Fetch(owner, {.url = std::move(url), .wantsPicture = true}, &Fetched::picture,
               std::move(onOk), std::move(onErr));
}

Job NetFetch::PostForm(Ref<Object> owner, std::string url, const Form& form, OnText onOk,
                       OnError onErr) {
  HttpRequest request{.url = std::move(url),
                      .postBody = EncodeForm(form),
                      .contentType = "application/x-www-form-urlencoded"};
  return Fetch(owner, std::move(request), &Fetched::text, std::move(onOk), std::move(onErr));
}

Job NetFetch::PostBytes(Ref<Object> owner, std::string url, std::string bytes, OnText onOk,
                        OnError onErr) {
  HttpRequest request{.url = std::move(url),
                      .postBody = std::move(bytes),
                      .contentType = "application/octet-stream"};
  return Fetch(owner, std::move(request), &Fetched::text, std::move(onOk), std::move(onErr));
}

Download NetFetch::Text(std::string_view url) { return Download({std::string(url)}); }

Download NetFetch::Picture(std::string_view url) {
  return Download({.url = std::string(url), .wantsPicture = true});
}

std::string NetFetch::EscapeUrl(std::string_view text) { return quorvel::EscapeUrl(text); }

std::string NetFetch::EncodeForm(const Form& form) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : form) fields.push_back(EscapeUrl(name) + "=" + EscapeUrl(value));
  return Join(fields, "&");
}

Ref<NetFetch> NetFetch::Get() {
  return inst ? inst : Stage::Get().PersistentLayer()->AddChild("NetFetch")->Add<NetFetch>();
}

void NetFetch::PrepareAhead() {
  OpenInBackground([] { Curl(); });
}

void NetFetch::OnCreate() {
  if (inst) return node->Destroy();
  inst = this;
  Stage::Get().Persist(node);
}

void NetFetch::Start(std::shared_ptr<HttpExchange> exchange) {
  if (standIn) return standIn(std::move(exchange));
  if (!client) client = std::make_shared<HttpClient>();
  client->Start(std::move(exchange));
}

}  // namespace quorvel
