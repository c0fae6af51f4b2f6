#pragma once

#include <algorithm>
#include <limits>

namespace mm {

// The whole part of a number, held at the ends of int's range. For what comes of outside data, such
// as the seconds until a stored date, where a plain cast may overflow.
inline int SaturatedInt(double value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int SaturatedSum(int a, int b) { return SaturatedInt(static_cast<double>(a) + b); }

inline int SaturatedProduct(int a, int b) { return SaturatedInt(static_cast<double>(a) * b); }

}  // namespace mm
