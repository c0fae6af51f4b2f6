#include "platform/shared_library.h"

#include <dlfcn.h>

#include <utility>

namespace mm {

std::unique_ptr<SharedLibrary> SharedLibrary::Open(const char* name, std::string description,
                                                   std::string& error) {
  void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    error = description + " cannot be opened: " + dlerror();
    return nullptr;
  }
  return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, std::move(description)));
}

SharedLibrary::~SharedLibrary() { dlclose(_handle); }

void* SharedLibrary::Address(const char* name) const { return dlsym(_handle, name); }

}  // namespace mm
