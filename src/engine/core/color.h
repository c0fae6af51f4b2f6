/*
 * Holds a colour as four floats, opaque white by default. The operators work on alpha as on the
 * other channels and clamp nothing, so results may leave the 0 to 1 range.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mm {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Only the low 24 bits count: 0xFF8000 gives r = 1, g = 128 / 255, about 0.502, and b = 0.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
  // Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or a basic colour name.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{1, 1, 1, 0};

}  // namespace mm
