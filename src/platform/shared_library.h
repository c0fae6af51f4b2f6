#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace mm {

// A function of a shared library, by the name that the library gives it.
template <typename Function>
struct NamedFunction {
  const char* name;
  Function& function;
};

// A shared library opened while the program runs, rather than linked, so that loading it and the
// libraries beneath it costs the launch nothing before `main`. Never unmapped: a library beneath
// one, such as a TLS library, may keep handlers that run at exit.
class SharedLibrary {
 public:
  // Null, with the reason in `error`, when the library cannot be opened. `description` names it in
  // the reasons, such as "The network library".
  static std::unique_ptr<SharedLibrary> Open(const char* name, std::string description,
                                             std::string& error);
  ~SharedLibrary();

  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Sets `function` to the library's function of that name; false, with the reason in `error`,
  // when it has none.
  template <typename Function>
  bool Find(const char* name, Function& function, std::string& error) const {
    function = reinterpret_cast<Function>(Address(name));
    if (!function) error = _description + " lacks " + name;
    return function != nullptr;
  }
  // Finds each of the functions in turn; false, with the reason in `error`, at the first that the
  // library lacks.
  template <typename... Functions>
  bool FindAll(std::string& error, NamedFunction<Functions>... functions) const {
    return (Find(functions.name, functions.function, error) && ...);
  }

 private:
  SharedLibrary(void* handle, std::string description)
      : _handle(handle), _description(std::move(description)) {}
  void* Address(const char* name) const;

  void* _handle;
  std::string _description;
};

// A table of a library's functions, which keeps the library open as long as it lasts.
struct LibraryFunctions {
  std::unique_ptr<SharedLibrary> library;
};

// Opens the library and has `bind` find the functions of `Functions` in it. Throws
// std::runtime_error with the reason when either fails.
template <std::derived_from<LibraryFunctions> Functions>
Functions OpenFunctions(const char* name, std::string description,
                        bool (*bind)(const SharedLibrary&, Functions&, std::string&)) {
  Functions functions;
  std::string error;
  functions.library = SharedLibrary::Open(name, std::move(description), error);
  if (!functions.library || !bind(*functions.library, functions, error))
    throw std::runtime_error(error);
  return functions;
}

// The same, the first time that any thread asks for the table of `Functions`; later calls return
// that table.
template <std::derived_from<LibraryFunctions> Functions>
const Functions& OpenFunctionsOnce(const char* name, const char* description,
                                   bool (*bind)(const SharedLibrary&, Functions&, std::string&)) {
  static const Functions functions = OpenFunctions(name, description, bind);
  return functions;
}

}  // namespace mm
