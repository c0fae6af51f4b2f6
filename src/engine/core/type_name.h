#pragma once

#include <string>
#include <typeindex>

namespace mm {

// A class's name without its namespaces.
std::string TypeName(std::type_index type);

}  // namespace mm
