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
  return _library->FindAll(error, NamedFunction{"curl_easy_init", easyInit},
                           NamedFunction{"curl_easy_setopt", easySetopt},
                           NamedFunction{"curl_easy_getinfo", easyGetinfo},
                           NamedFunction{"curl_easy_strerror", easyStrerror},
                           NamedFunction{"curl_easy_cleanup", easyCleanup},
                           NamedFunction{"curl_multi_init", multiInit},
                           NamedFunction{"curl_multi_add_handle", multiAddHandle},
                           NamedFunction{"curl_multi_remove_handle", multiRemoveHandle},
                           NamedFunction{"curl_multi_perform", multiPerform},
                           NamedFunction{"curl_multi_info_read", multiInfoRead},
                           NamedFunction{"curl_multi_cleanup", multiCleanup},
                           NamedFunction{"curl_slist_append", slistAppend},
                           NamedFunction{"curl_slist_free_all", slistFreeAll},
                           NamedFunction{"curl_global_init", _globalInit},
                           NamedFunction{"curl_global_cleanup", _globalCleanup});
}

CurlLibrary::~CurlLibrary() {
  if (_globalCleanup) _globalCleanup();
}

}  // namespace mm
