#include "platform/curl_library.h"

#include <dlfcn.h>

namespace mm {
namespace {

// The name under which every libcurl since 7.16 is installed.
constexpr char kLibraryName[] = "libcurl.so.4";

template <typename Function>
bool Find(void* handle, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (!function) error = std::string("The network library lacks ") + name;
  return function != nullptr;
}

}  // namespace

std::unique_ptr<CurlLibrary> CurlLibrary::Open(std::string& error) {
  std::unique_ptr<CurlLibrary> library(new CurlLibrary());
  // Never unmapped: the TLS library beneath it keeps handlers that run at exit.
  library->_handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!library->_handle) {
    error = std::string("The network library cannot be opened: ") + dlerror();
    return nullptr;
  }
  if (!library->Bind(error)) return nullptr;
  if (library->_globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    library->_globalCleanup = nullptr;
    error = "The network library cannot start";
    return nullptr;
  }
  return library;
}

bool CurlLibrary::Bind(std::string& error) {
  return Find(_handle, "curl_easy_init", easyInit, error) &&
         Find(_handle, "curl_easy_setopt", easySetopt, error) &&
         Find(_handle, "curl_easy_getinfo", easyGetinfo, error) &&
         Find(_handle, "curl_easy_strerror", easyStrerror, error) &&
         Find(_handle, "curl_easy_cleanup", easyCleanup, error) &&
         Find(_handle, "curl_multi_init", multiInit, error) &&
         Find(_handle, "curl_multi_add_handle", multiAddHandle, error) &&
         Find(_handle, "curl_multi_remove_handle", multiRemoveHandle, error) &&
         Find(_handle, "curl_multi_perform", multiPerform, error) &&
         Find(_handle, "curl_multi_info_read", multiInfoRead, error) &&
         Find(_handle, "curl_multi_cleanup", multiCleanup, error) &&
         Find(_handle, "curl_slist_append", slistAppend, error) &&
         Find(_handle, "curl_slist_free_all", slistFreeAll, error) &&
         Find(_handle, "curl_global_init", _globalInit, error) &&
         Find(_handle, "curl_global_cleanup", _globalCleanup, error);
}

CurlLibrary::~CurlLibrary() {
  if (_globalCleanup) _globalCleanup();
  if (_handle) dlclose(_handle);
}

}  // namespace mm
