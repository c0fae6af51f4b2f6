/*
 * Loads a library at run time and fills a table of its functions: the table's members enter
 * themselves in `_wanted` as they are constructed, and opening the table looks each one up in
 * turn, stopping at the first that is missing.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

#include <utility>

namespace mm {

std::unique_ptr<SharedLibrary> SharedLibrary::Open(const char* name, std::string description,
                                                   std::string& error) {
  // RTLD_NOW makes an unresolved symbol fail here rather than in a later call, and RTLD_NODELETE
  // keeps the code mapped after the destructor's dlclose.
  void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    error = description + " cannot be opened: " + dlerror();
    return nullptr;
  }
  return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, std::move(description)));
}

SharedLibrary::~SharedLibrary() { dlclose(_handle); }

void* SharedLibrary::Find(const char* name, std::string& error) const {
  void* address = dlsym(_handle, name);
  if (!address) error = _description + " lacks " + name;
  return address;
}

bool LibraryFunctions::Open(const char* name, std::string description, std::string& error) {
  _library = SharedLibrary::Open(name, std::move(description), error);
  if (!_library) return false;
  for (const Wanted& wanted : _wanted) {
    void* address = _library->Find(wanted.name, error);
    if (!address) return false;
    wanted.set(wanted.function, address);
  }
  _wanted.clear();
  return true;
}

}  // namespace mm
