#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

struct SDL_Surface;
struct SDL_RWops;

namespace mm {

enum class AlphaForm { Straight, Premultiplied };

// Pixels in memory, the top row first. Alpha is premultiplied, so that filtering leaves no dark
// fringes and light can be added in the same batch as everything else.
struct Bitmap {
  struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
  };

  Bitmap() = default;
  explicit Bitmap(Vec2i size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}
  // Copies and frees the surface; null gives an empty bitmap.
  static Bitmap Take(SDL_Surface* surface, AlphaForm form = AlphaForm::Straight);
  // PNG or JPEG; empty when the bytes are neither, are damaged or claim an absurd size.
  static Bitmap Decode(std::string_view bytes);
  // The size of a PNG whose every chunk holds its checksum, to its end: a check that costs a
  // fraction of decoding it.
  static std::optional<Vec2i> WholePngSize(std::string_view bytes);

  bool IsEmpty() const { return pixels.empty(); }
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

  void Premultiply();
  // Blends `top` over this, with its top left corner at `corner`.
  void Overlay(const Bitmap& top, Vec2i corner, Color tint = kWhite);
  Bitmap Resized(Vec2i newSize) const;
  // What lies outside this bitmap repeats its edge.
  Bitmap Cropped(Vec2i corner, Vec2i newSize) const;
  // The corner and the size of the part that is not transparent.
  std::pair<Vec2i, Vec2i> InkBox() const;
  std::string EncodePng() const;
  // Without alpha; `quality` runs from 1 to 100.
  std::string EncodeJpeg(int quality) const;

  Vec2i size{0};
  std::vector<Pixel> pixels;

 private:
  std::string Encode(const std::function<bool(SDL_Surface*, SDL_RWops*)>& save) const;
};

}  // namespace mm
