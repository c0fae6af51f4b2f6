#pragma once

#include <algorithm>
#include <vector>

namespace mm {

template <typename List, typename T>
bool Has(const List& list, const T& value) {
  return std::ranges::find(list, value) != std::end(list);
}

// Appends the value unless the list holds it already, and tells whether it did.
template <typename T>
bool AddOnce(std::vector<T>& list, const T& value) {
  if (Has(list, value)) return false;
  list.push_back(value);
  return true;
}

}  // namespace mm
