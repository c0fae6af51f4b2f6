#include "platform/curl_library.h"

namespace mm {
namespace {

// The name under which every libcurl since 7.16 is installed.
constexpr char kLibraryName[] = "libcurl.so.4";

}  // namespace

std::unique_ptr<CurlLibrary> CurlLibrary::Open(std::string& error) {
  std::unique_ptr<CurlLibrary> library(new CurlLibrary());
  if (!library->LibraryFunctions::Open(kLibraryName, "The network library", error)) return nullptr;
  if (library->_globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    error = "The network library cannot start";
    return nullptr;
  }
  library->_isStarted = true;
  return library;
}

CurlLibrary::~CurlLibrary() {
  if (_isStarted) _globalCleanup();
}

}  // namespace mm
