#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace mm {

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

  // The address of the library's function of that name; null, with the reason in `error`, when it
  // has none.
  void* Find(const char* name, std::string& error) const;
  // Sets `function` to the library's function of that name; false, with the reason in `error`,
  // when it has none.
  template <typename Function>
  bool Find(const char* name, Function& function, std::string& error) const {
    function = reinterpret_cast<Function>(Find(name, error));
    return function != nullptr;
  }

 private:
  SharedLibrary(void* handle, std::string description)
      : _handle(handle), _description(std::move(description)) {}

  void* _handle;
  std::string _description;
};

template <typename Function>
class LibraryFunction;

// A table of a library's functions, which keeps the library open as long as it lasts. Each of its
// functions is a `LibraryFunction` member that gives the library's name for it, so that opening the
// table finds them all. Not copied: the table knows where its members are.
class LibraryFunctions {
 public:
  LibraryFunctions(const LibraryFunctions&) = delete;
  LibraryFunctions& operator=(const LibraryFunctions&) = delete;

  // Opens the library and finds each of the table's functions in it; false, with the reason in
  // `error`, when the library cannot be opened or lacks one. `description` names it in the
  // reasons, such as "The network library".
  bool Open(const char* name, std::string description, std::string& error);

 protected:
  LibraryFunctions() = default;
  ~LibraryFunctions() = default;

 private:
  template <typename>
  friend class LibraryFunction;

  struct Wanted {
    const char* name;
    void* function;
    void (*set)(void* function, void* address);
  };

  std::unique_ptr<SharedLibrary> _library;
  // Until the table is opened.
  std::vector<Wanted> _wanted;
};

// A member of a table of a library's functions, null until the table is opened, and then called
// as the function itself.
template <typename Function>
class LibraryFunction {
 public:
  LibraryFunction(LibraryFunctions& table, const char* name) {
    table._wanted.push_back({name, &_function, &Set});
  }
  LibraryFunction(const LibraryFunction&) = delete;
  LibraryFunction& operator=(const LibraryFunction&) = delete;

  operator Function() const { return _function; }

 private:
  static void Set(void* function, void* address) {
    *static_cast<Function*>(function) = reinterpret_cast<Function>(address);
  }

  Function _function = nullptr;
};

// Where a table's library is installed, and the name that its failures give it, such as "The
// network library".
struct LibraryFile {
  const char* name;
  const char* description;
};

// A table of a library's functions that says where its library is installed, as `kFile`.
template <typename Functions>
concept InstalledLibrary = std::derived_from<Functions, LibraryFunctions> && requires {
  { Functions::kFile } -> std::convertible_to<LibraryFile>;
};

// Opens the table of `Functions` the first time that any thread asks for it; later calls return
// that table. Throws std::runtime_error with the reason when the library cannot be opened or lacks
// a function.
template <InstalledLibrary Functions>
const Functions& OpenedOnce() {
  static const std::unique_ptr<const Functions> functions = [] {
    auto opened = std::make_unique<Functions>();
    std::string error;
    if (!opened->Open(Functions::kFile.name, Functions::kFile.description, error)) {
      throw std::runtime_error(error);
    }
    return std::unique_ptr<const Functions>(std::move(opened));
  }();
  return *functions;
}

}  // namespace mm

// A member of a table of a library's functions, named `member`, for the library's function
// `symbol`, which a header declares: the declaration gives the member its type, and its name is the
// one that the table looks for, so each function is named once.
#define MM_LIBRARY_FUNCTION(member, symbol) \
  ::mm::LibraryFunction<decltype(&symbol)> member { *this, #symbol }
