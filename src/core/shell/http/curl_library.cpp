/*
 * Loads libcurl at run time and gathers its functions in one table. The first call of Curl()
 * builds the table through Open, and later calls share it.
 */
#include "core/shell/http/curl_library.h"

#include "engine/base/shared_library.h"

namespace quorvel {
namespace {

CurlLibrary Open() {
  // Static, so that it outlives this call, as the table's pointers lead into the library.
  static const SharedLibrary library("libcurl.so.4");
  // Starts with null pointers: a function added to CurlLibrary needs its own Find line below
  // before anyone calls it.
  CurlLibrary curl{};
  library.Find(curl.global_init, "curl_global_init");
  library.Find(curl.free, "curl_free");
  library.Find(curl.easy_init, "curl_easy_init");
  library.Find(curl.easy_cleanup, "curl_easy_cleanup");
  library.Find(curl.easy_setopt, "curl_easy_setopt");
  library.Find(curl.easy_getinfo, "curl_easy_getinfo");
  library.Find(curl.easy_strerror, "curl_easy_strerror");
  library.Find(curl.multi_init, "curl_multi_init");
  library.Find(curl.multi_cleanup, "curl_multi_cleanup");
  library.Find(curl.multi_add_handle, "curl_multi_add_handle");
  library.Find(curl.multi_remove_handle, "curl_multi_remove_handle");
  library.Find(curl.multi_perform, "curl_multi_perform");
  library.Find(curl.multi_poll, "curl_multi_poll");
  library.Find(curl.multi_wakeup, "curl_multi_wakeup");
  library.Find(curl.multi_info_read, "curl_multi_info_read");
  library.Find(curl.multi_strerror, "curl_multi_strerror");
  library.Find(curl.slist_append, "curl_slist_append");
  library.Find(curl.slist_free_all, "curl_slist_free_all");
  library.Find(curl.url, "curl_url");
  library.Find(curl.url_cleanup, "curl_url_cleanup");
  library.Find(curl.url_get, "curl_url_get");
  library.Find(curl.url_set, "curl_url_set");
  // libcurl asks for this once, before any other call and before other threads use it.
  curl.global_init(CURL_GLOBAL_DEFAULT);
  return curl;
}

}  // namespace

const CurlLibrary& Curl() {
  // Other threads wait here while the first builds the table, so none can use a function before
  // global_init has run.
  static const CurlLibrary curl = Open();
  return curl;
}

}  // namespace quorvel
