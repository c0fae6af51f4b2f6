#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

#include "platform/shared_library.h"

namespace mm {

// libcurl, opened on the first real request rather than linked. With its TLS, Kerberos and
// directory libraries it would cost every launch several milliseconds of loading, and the game
// reaches no real server unless it is given one.
class CurlLibrary {
 public:
  // Null, with the reason in `error`, when the library cannot be opened or lacks a function.
  static std::unique_ptr<CurlLibrary> Open(std::string& error);
  ~CurlLibrary();

  CurlLibrary(const CurlLibrary&) = delete;
  CurlLibrary& operator=(const CurlLibrary&) = delete;

  CURL* (*easyInit)() = nullptr;
  CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
  const char* (*easyStrerror)(CURLcode) = nullptr;
  void (*easyCleanup)(CURL*) = nullptr;
  CURLM* (*multiInit)() = nullptr;
  CURLMcode (*multiAddHandle)(CURLM*, CURL*) = nullptr;
  CURLMcode (*multiRemoveHandle)(CURLM*, CURL*) = nullptr;
  CURLMcode (*multiPerform)(CURLM*, int*) = nullptr;
  CURLMsg* (*multiInfoRead)(CURLM*, int*) = nullptr;
  CURLMcode (*multiCleanup)(CURLM*) = nullptr;
  curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
  void (*slistFreeAll)(curl_slist*) = nullptr;

 private:
  CurlLibrary() = default;
  bool Bind(std::string& error);

  std::unique_ptr<SharedLibrary> _library;
  CURLcode (*_globalInit)(long) = nullptr;
  // Set only once the library has started, which it must then be told to end.
  void (*_globalCleanup)() = nullptr;
};

}  // namespace mm
