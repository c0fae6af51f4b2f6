/*
 * Loads libcurl's functions, starts the library, and ties its global cleanup to the object's
 * lifetime.
 */
#include "platform/curl_library.h"

namespace mm {

std::unique_ptr<CurlLibrary> CurlLibrary::Open(std::string& error) {
  std::unique_ptr<CurlLibrary> library(new CurlLibrary());
  if (!library->LibraryFunctions::Open(kFile.name, kFile.description, error)) return nullptr;
  if (library->_globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    error = "The network library cannot start";
    return nullptr;
  }
  // Set after curl_global_init succeeds, so that on the earlier returns the destructor does not
  // call a cleanup that may not have been loaded.
  library->_isStarted = true;
  return library;
}

CurlLibrary::~CurlLibrary() {
  if (_isStarted) _globalCleanup();
}

}  // namespace mm
