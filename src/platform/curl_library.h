#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

#include "platform/shared_library.h"

namespace mm {

// libcurl, opened on the first real request rather than linked. With its TLS, Kerberos and
// directory libraries it would cost every launch several milliseconds of loading, and the game
// reaches no real server unless it is given one.
class CurlLibrary : public LibraryFunctions {
 public:
  // Null, with the reason in `error`, when the library cannot be opened or lacks a function.
  static std::unique_ptr<CurlLibrary> Open(std::string& error);
  ~CurlLibrary();

  LibraryFunction<CURL* (*)()> easyInit{*this, "curl_easy_init"};
  LibraryFunction<CURLcode (*)(CURL*, CURLoption, ...)> easySetopt{*this, "curl_easy_setopt"};
  LibraryFunction<CURLcode (*)(CURL*, CURLINFO, ...)> easyGetinfo{*this, "curl_easy_getinfo"};
  LibraryFunction<const char* (*)(CURLcode)> easyStrerror{*this, "curl_easy_strerror"};
  LibraryFunction<void (*)(CURL*)> easyCleanup{*this, "curl_easy_cleanup"};
  LibraryFunction<CURLM* (*)()> multiInit{*this, "curl_multi_init"};
  LibraryFunction<CURLMcode (*)(CURLM*, CURL*)> multiAddHandle{*this, "curl_multi_add_handle"};
  LibraryFunction<CURLMcode (*)(CURLM*, CURL*)> multiRemoveHandle{*this,
                                                                  "curl_multi_remove_handle"};
  LibraryFunction<CURLMcode (*)(CURLM*, int*)> multiPerform{*this, "curl_multi_perform"};
  LibraryFunction<CURLMsg* (*)(CURLM*, int*)> multiInfoRead{*this, "curl_multi_info_read"};
  LibraryFunction<CURLMcode (*)(CURLM*)> multiCleanup{*this, "curl_multi_cleanup"};
  LibraryFunction<curl_slist* (*)(curl_slist*, const char*)> slistAppend{*this,
                                                                         "curl_slist_append"};
  LibraryFunction<void (*)(curl_slist*)> slistFreeAll{*this, "curl_slist_free_all"};

 private:
  CurlLibrary() = default;

  LibraryFunction<CURLcode (*)(long)> _globalInit{*this, "curl_global_init"};
  LibraryFunction<void (*)()> _globalCleanup{*this, "curl_global_cleanup"};
  // Once the library has started, it must be told to end.
  bool _isStarted = false;
};

}  // namespace mm
