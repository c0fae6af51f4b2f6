#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace mm {

// The first element whose key equals the value, or null: FindBy(decks, 3, &Deck::id).
template <typename List, typename T, typename Key>
auto* FindBy(List& list, const T& value, Key key) {
  const auto found = std::ranges::find(list, value, key);
  return found != std::end(list) ? &*found : nullptr;
}

// Whether the list holds the value, or an element with that key.
template <typename List, typename T, typename Key = std::identity>
bool Has(const List& list, const T& value, Key key = {}) {
  return std::ranges::find(list, value, key) != std::end(list);
}

// Appends the value unless the list holds it already, and tells whether it did.
template <typename T>
bool AddOnce(std::vector<T>& list, const T& value) {
  if (Has(list, value)) return false;
  list.push_back(value);
  return true;
}

}  // namespace mm
