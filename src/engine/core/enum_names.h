#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace mm {

// The names of an enumeration whose values run from 0 in steps of one, in the order of its values:
// the one table behind both spelling a value and reading it back from a file.
template <class Enum, std::size_t N>
class EnumNames {
 public:
  constexpr explicit EnumNames(std::array<std::string_view, N> names) : _names(names) {}

  constexpr std::string_view Name(Enum value) const {
    return _names[static_cast<std::size_t>(value)];
  }

  constexpr std::optional<Enum> Parse(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    if (found == _names.end()) return std::nullopt;
    return static_cast<Enum>(found - _names.begin());
  }

 private:
  std::array<std::string_view, N> _names;
};

}  // namespace mm
