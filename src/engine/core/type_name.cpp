/*
 * Turns a type's mangled name into a readable one without its leading namespaces, or works on the
 * raw name when demangling fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace mm {

std::string TypeName(std::type_index type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Searching back from the first `<` leaves template arguments alone: `a::List<b::Item>` gives
  // `List<b::Item>`.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace mm
