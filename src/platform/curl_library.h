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
  // The name under which every libcurl since 7.16 is installed.
  static constexpr LibraryFile kFile{"libcurl.so.4", "The network library"};

  // Null, with the reason in `error`, when the library cannot be opened or lacks a function.
  static std::unique_ptr<CurlLibrary> Open(std::string& error);
  ~CurlLibrary();

  MM_LIBRARY_FUNCTION(easyInit, curl_easy_init);
  MM_LIBRARY_FUNCTION(easySetopt, curl_easy_setopt);
  MM_LIBRARY_FUNCTION(easyGetinfo, curl_easy_getinfo);
  MM_LIBRARY_FUNCTION(easyStrerror, curl_easy_strerror);
  MM_LIBRARY_FUNCTION(easyCleanup, curl_easy_cleanup);
  MM_LIBRARY_FUNCTION(multiInit, curl_multi_init);
  MM_LIBRARY_FUNCTION(multiAddHandle, curl_multi_add_handle);
  MM_LIBRARY_FUNCTION(multiRemoveHandle, curl_multi_remove_handle);
  MM_LIBRARY_FUNCTION(multiPerform, curl_multi_perform);
  MM_LIBRARY_FUNCTION(multiInfoRead, curl_multi_info_read);
  MM_LIBRARY_FUNCTION(multiCleanup, curl_multi_cleanup);
  MM_LIBRARY_FUNCTION(slistAppend, curl_slist_append);
  MM_LIBRARY_FUNCTION(slistFreeAll, curl_slist_free_all);

 private:
  CurlLibrary() = default;

  MM_LIBRARY_FUNCTION(_globalInit, curl_global_init);
  MM_LIBRARY_FUNCTION(_globalCleanup, curl_global_cleanup);
  // Once the library has started, it must be told to end.
  bool _isStarted = false;
};

}  // namespace mm
