#include "platform/curl_library.h"

namespace mm {
namespace {

// The name under which every libcurl since 7.16 is installed.
constexpr char kLibraryName[] = "libcurl.so.4";

}  // namespace

std::unique_ptr<CurlLibrary> CurlLibrary::Open(std::string& error) {
  std::unique_ptr<CurlLibrary> library(new CurlLibrary());
  library->_library = SharedLibrary::Open(kLibraryName, "The network library", error);
  if (!library->_library) return nullptr;
  if (!library->Bind(error)) return nullptr;
  if (library->_globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    library->_globalCleanup = nullptr;
    error = "The network library cannot start";
    return nullptr;
  }
  return library;
}

bool CurlLibrary::Bind(std::string& error) {
  return _library->Find("curl_easy_init", easyInit, error) &&
         _library->Find("curl_easy_setopt", easySetopt, error) &&
         _library->Find("curl_easy_getinfo", easyGetinfo, error) &&
         _library->Find("curl_easy_strerror", easyStrerror, error) &&
         _library->Find("curl_easy_cleanup", easyCleanup, error) &&
         _library->Find("curl_multi_init", multiInit, error) &&
         _library->Find("curl_multi_add_handle", multiAddHandle, error) &&
         _library->Find("curl_multi_remove_handle", multiRemoveHandle, error) &&
         _library->Find("curl_multi_perform", multiPerform, error) &&
         _library->Find("curl_multi_info_read", multiInfoRead, error) &&
         _library->Find("curl_multi_cleanup", multiCleanup, error) &&
         _library->Find("curl_slist_append", slistAppend, error) &&
         _library->Find("curl_slist_free_all", slistFreeAll, error) &&
         _library->Find("curl_global_init", _globalInit, error) &&
         _library->Find("curl_global_cleanup", _globalCleanup, error);
}

CurlLibrary::~CurlLibrary() {
  if (_globalCleanup) _globalCleanup();
}

}  // namespace mm
