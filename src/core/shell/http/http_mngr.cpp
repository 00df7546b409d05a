#include "core/shell/http/http_mngr.h"

#include "engine/base/log.h"
#include "engine/scene/stage.h"

namespace quorvel {
namespace {

NetFetch::OnText InvokeJson(HttpMngr::OnReply callBack) {
  return [callBack = std::move(callBack)](const std::string& text) {
    if (!callBack) return;
    const Reply reply = Reply::TryParse(text).value_or(Reply());
    callBack(reply.IsMap() ? reply : Reply());
  };
}

void LogGetFailure(const std::string& reason) { LogError("Http Get错误:{}", reason); }
void LogPostFailure(const std::string& reason) { LogError("Http Post错误:{}", reason); }

}  // namespace

QUORVEL_COMPONENT(HttpMngr);

void HttpMngr::Get(const std::string& name, const NetFetch::Form& query, OnReply callBack) {
  GetWithUrl(url + name, query, std::move(callBack));
}

void HttpMngr::Post(const std::string& name, const NetFetch::Form& form, OnReply callBack) {
  PostWithUrl(url + name, form, std::move(callBack));
}

void HttpMngr::PostBytes(const std::string& name, std::string bytes, OnReply callBack) {
  PostBytesWithUrl(url + name, std::move(bytes), std::move(callBack));
}

void HttpMngr::GetWithUrl(const std::string& address, const NetFetch::Form& query,
                          OnReply callBack) {
  NetFetch::GetString(this, query.empty() ? address : address + "?" + NetFetch::EncodeForm(query),
                      InvokeJson(std::move(callBack)), LogGetFailure);
}

void HttpMngr::PostWithUrl(const std::string& address, const NetFetch::Form& form,
                           OnReply callBack) {
  NetFetch::PostForm(this, address, form, InvokeJson(std::move(callBack)), LogPostFailure);
}

void HttpMngr::PostBytesWithUrl(const std::string& address, std::string bytes, OnReply callBack) {
  NetFetch::PostBytes(this, address, std::move(bytes), InvokeJson(std::move(callBack)),
                      LogPostFailure);
}

void HttpMngr::OnCreate() {
  if (mng) return node->Destroy();
  mng = this;
  Stage::Get().Persist(node);
}

}  // namespace quorvel
