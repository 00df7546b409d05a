#pragma once

#include <functional>
#include <string>

#include "core/net/reply.h"
#include "core/shell/http/net_fetch.h"

namespace quorvel {

// Calls to a JSON web service under a base URL; one for the whole run. A callback gets null for a
// body that is no JSON object, and does not run when the request fails.
class HttpMngr : public Component {
 public:
  using OnReply = std::function<void(const Reply&)>;

  void Get(const std::string& name, const NetFetch::Form& query, OnReply callBack);
  void Post(const std::string& name, const NetFetch::Form& form, OnReply callBack);
  void PostBytes(const std::string& name, std::string bytes, OnReply callBack);
  void GetWithUrl(const std::string& address, const NetFetch::Form& query, OnReply callBack);
  void PostWithUrl(const std::string& address, const NetFetch::Form& form, OnReply callBack);
  void PostBytesWithUrl(const std::string& address, std::string bytes, OnReply callBack);

  static inline Ref<HttpMngr> mng;
  std::string url;

 private:
  void OnCreate() override;
};

}  // namespace quorvel
