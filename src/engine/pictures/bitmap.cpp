/*
 * Decodes PNG and JPEG bytes into premultiplied RGBA pixels, edits those pixels in memory and
 * encodes them again. Decoding passes an SDL surface to `Take`, which converts, copies and
 * premultiplies it; `Encode` works the other way, dividing alpha out of a copy before either
 * writer sees the pixels. Blending and resizing between the two treat colours as already
 * multiplied by alpha. `WholePngSize` stands apart: it walks a PNG's chunks itself and decodes
 * nothing.
 */
#include "engine/pictures/bitmap.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/pictures/image_library.h"

namespace mm {
namespace {

using Pixel = Bitmap::Pixel;

constexpr int kOpaque = 255;
constexpr std::uint32_t kLargestDecodedSide = 8192;

// Adding half of 255 before dividing rounds to the nearest: 200 at alpha 128 gives 25727 / 255 =
// 100. A factor of 255 returns the value unchanged.
std::uint8_t Scaled(int value, int factor) { return (value * factor + kOpaque / 2) / kOpaque; }

// The caller must know that four bytes follow `at`. They are copied out because a chunk may start
// at an unaligned address.
std::uint32_t BigEndianAt(std::string_view bytes, size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return SDL_SwapBE32(value);
}

// zlib's, as SDL's goes a bit at a time and took longer than decoding.
std::uint32_t ChunkChecksum(std::string_view typeAndData) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size());
}

// Where a PNG's header gives its width and height.
constexpr size_t kSizeOffset = 16;

// Bytes too short to hold both numbers count as absurd, so callers may read the size once this
// returns false. A side of exactly 8192 passes, and so does zero.
bool ClaimsAbsurdSize(std::string_view png) {
  if (png.size() < kSizeOffset + 2 * sizeof(std::uint32_t)) return true;
  return std::max(BigEndianAt(png, kSizeOffset), BigEndianAt(png, kSizeOffset + 4)) >
         kLargestDecodedSide;
}

// Resamples the rows with a tent filter and transposes, so that twice over does both axes.
Bitmap ResizeRowsAndTranspose(const Bitmap& source, int width) {
  // The result is as wide as the source is high, since each resampled column is written as a row.
  Bitmap result({source.size.y, width});
  const float step = static_cast<float>(source.size.x) / width;
  // Shrinking widens the tent so that no source pixel is skipped; enlarging keeps it one pixel
  // wide to each side, which blends neighbours. From 4 pixels to 2, step and reach are 2, and the
  // first center is 0.5: pixels 0, 1 and 2 weigh 0.75, 0.75 and 0.25.
  const float reach = std::max(step, 1.f);
  std::vector<float> weights;
  for (int x = 0; x < width; ++x) {
    const float center = (x + 0.5f) * step - 0.5f;
    const int first = std::max<int>(std::ceil(center - reach), 0);
    const int last = std::min<int>(std::floor(center + reach), source.size.x - 1);
    weights.clear();
    float total = 0;
    for (int i = first; i <= last; ++i)
      total += weights.emplace_back(1 - std::abs(i - center) / reach);
    for (int y = 0; y < source.size.y; ++y) {
      float r = 0, g = 0, b = 0, a = 0;
      const Pixel* pixel = &source.At(first, y);
      for (float weight : weights) {
        r += pixel->r * weight;
        g += pixel->g * weight;
        b += pixel->b * weight;
        a += pixel++->a * weight;
      }
      // Dividing by the weights actually used, 1.75 in that example, keeps the edges as bright as
      // the middle, though the tent is cut off there.
      const auto mean = [total](float sum) {
        return static_cast<std::uint8_t>(sum / total + 0.5f);
      };
      result.At(y, x) = {mean(r), mean(g), mean(b), mean(a)};
    }
  }
  return result;
}

}  // namespace

Bitmap Bitmap::Take(SDL_Surface* surface, AlphaForm form) {
  SDL_Surface* rgba =
      surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  // Freed even when the conversion failed, as the surface belongs to this function; SDL ignores
  // null here.
  SDL_FreeSurface(surface);
  if (!rgba) return {};
  Bitmap bitmap({rgba->w, rgba->h});
  for (int y = 0; y < rgba->h && !bitmap.IsEmpty(); ++y) {
    // Rows are copied singly because a surface's pitch may be longer than its pixels.
    const char* row = static_cast<const char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    std::memcpy(&bitmap.At(0, y), row, rgba->w * sizeof(Pixel));
  }
  SDL_FreeSurface(rgba);
  if (form == AlphaForm::Straight) bitmap.Premultiply();
  return bitmap;
}

Bitmap Bitmap::Decode(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), bytes.size());
  // SDL makes no stream from zero bytes, so empty input ends here.
  if (!stream) return {};
  SDL_Surface* surface = nullptr;
  // The claimed size is checked before loading, which would allocate room for all of it. The
  // format test puts the stream back where it was, so the loader starts at the first byte.
  if (OpenedOnce<ImageLibrary>().isPng(stream) && !ClaimsAbsurdSize(bytes))
    surface = OpenedOnce<ImageLibrary>().loadPng(stream);
  if (!surface && OpenedOnce<ImageLibrary>().isJpg(stream))
    surface = OpenedOnce<ImageLibrary>().loadJpg(stream);
  SDL_RWclose(stream);
  return Take(surface);
}

std::optional<Vec2i> Bitmap::WholePngSize(std::string_view bytes) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // A chunk's length, type and checksum.
  constexpr size_t kFraming = 12;
  constexpr size_t kHeaderLength = 8;
  if (!bytes.starts_with(kSignature) || ClaimsAbsurdSize(bytes)) return std::nullopt;
  // `at` never passes the end, because each chunk is checked to fit before it is stepped over; the
  // subtraction therefore cannot wrap. A first chunk of 13 data bytes starts at 8, has its
  // checksum at 29 and leaves `at` at 33.
  for (size_t at = kSignature.size(); bytes.size() - at >= kFraming;) {
    const std::uint32_t length = BigEndianAt(bytes, at);
    if (length > bytes.size() - at - kFraming) return std::nullopt;
    const std::string_view typeAndData = bytes.substr(at + 4, 4 + length);
    if (ChunkChecksum(typeAndData) != BigEndianAt(bytes, at + 8 + length)) return std::nullopt;
    const std::string_view type = typeAndData.substr(0, 4);
    // The fixed size offset holds only if the header chunk comes first and has room for both
    // numbers.
    if (at == kSignature.size() && (type != "IHDR" || length < kHeaderLength)) return std::nullopt;
    if (type == "IEND") {
      const Vec2i size(BigEndianAt(bytes, kSizeOffset), BigEndianAt(bytes, kSizeOffset + 4));
      return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
    }
    at += kFraming + length;
  }
  // The bytes ran out before an end chunk, so the file is cut short.
  return std::nullopt;
}

// Must run just once on straight pixels, since a second run would darken them again. Opaque pixels
// would not change and are skipped.
void Bitmap::Premultiply() {
  for (Pixel& p : pixels) {
    if (p.a != kOpaque) p = {Scaled(p.r, p.a), Scaled(p.g, p.a), Scaled(p.b, p.a), p.a};
  }
}

void Bitmap::Overlay(const Bitmap& top, Vec2i corner, Color tint) {
  // Only the overlap of the two bitmaps is visited, so `corner` may be negative or `top` may stick
  // out; without overlap the loops do nothing.
  const Vec2i from = glm::max(corner, Vec2i(0));
  const Vec2i to = glm::min(corner + top.size, size);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const Pixel& over = top.At(x - corner.x, y - corner.y);
      Pixel& under = At(x, y);
      // The upper colour already carries its alpha, so only the lower one is scaled. With 100 at
      // alpha 128 over 200, the sum is 100 + 100 = 200. The cap catches sums that a bright tint or
      // added light pushes beyond 255.
      const auto blend = [&](int upper, float factor, int lower) -> std::uint8_t {
        return std::min<int>(upper * factor + Scaled(lower, kOpaque - over.a), kOpaque);
      };
      under = {blend(over.r, tint.r, under.r), blend(over.g, tint.g, under.g),
               blend(over.b, tint.b, under.b), blend(over.a, 1, under.a)};
    }
  }
}

Bitmap Bitmap::Resized(Vec2i newSize) const {
  newSize = glm::max(newSize, Vec2i(1));
  if (IsEmpty() || newSize == size) return *this;
  // Each pass resizes one axis and swaps both: 100x50 to 40x20 goes through 50x40.
  return ResizeRowsAndTranspose(ResizeRowsAndTranspose(*this, newSize.x), newSize.y);
}

Bitmap Bitmap::Cropped(Vec2i corner, Vec2i newSize) const {
  Bitmap result(newSize);
  if (IsEmpty()) return result;
  // The columns that lie inside are copied as one run; those to either side repeat the edge.
  const int insideFrom = std::clamp(-corner.x, 0, newSize.x);
  // With 10 columns, a corner at 6 and a width of 8, the run is 0 to 4: columns 6 to 9 are copied
  // and column 9 fills the rest. The lower bound keeps the run from turning negative when the crop
  // lies wholly to one side.
  const int insideTo = std::clamp(size.x - corner.x, insideFrom, newSize.x);
  for (int y = 0; y < newSize.y; ++y) {
    const Pixel* row = &At(0, std::clamp(corner.y + y, 0, size.y - 1));
    Pixel* out = &result.At(0, y);
    std::fill(out, out + insideFrom, row[0]);
    if (insideTo > insideFrom) {
      std::copy(row + corner.x + insideFrom, row + corner.x + insideTo, out + insideFrom);
    }
    std::fill(out + insideTo, out + newSize.x, row[size.x - 1]);
  }
  return result;
}

std::pair<Vec2i, Vec2i> Bitmap::InkBox() const {
  // Starting beyond the opposite ends lets the first inked pixel set both corners. If there is
  // none, the difference is negative and the returned size becomes zero.
  Vec2i first = size, last(-1);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (At(x, y).a == 0) continue;
      first = {std::min(first.x, x), std::min(first.y, y)};
      last = {std::max(last.x, x), y};
    }
  }
  return {first, glm::max(last - first + 1, Vec2i(0))};
}

std::string Bitmap::EncodePng() const {
  return Encode([](SDL_Surface* surface, SDL_RWops* stream) {
    // The 0 tells SDL_image to leave the stream open, as `Encode` still has to read its position.
    return OpenedOnce<ImageLibrary>().savePng(surface, stream, 0) == 0;
  });
}

std::string Bitmap::EncodeJpeg(int quality) const {
  return Encode([quality](SDL_Surface* surface, SDL_RWops* stream) {
    return OpenedOnce<ImageLibrary>().saveJpg(surface, stream, 0, quality) == 0;
  });
}

std::string Bitmap::Encode(const std::function<bool(SDL_Surface*, SDL_RWops*)>& save) const {
  std::vector<Pixel> straight = pixels;
  for (Pixel& p : straight) {
    // Zero alpha cannot be divided by, and opaque colours are already straight.
    if (p.a == 0 || p.a == kOpaque) continue;
    const auto restored = [&](int value) -> std::uint8_t {
      // 100 at alpha 128 comes back as 199. Light added beyond the alpha would exceed 255 and is
      // capped.
      return std::min(value * kOpaque / p.a, kOpaque);
    };
    p = {restored(p.r), restored(p.g), restored(p.b), p.a};
  }
  // Room for pixels that do not compress at all, and for the file's own structure.
  constexpr size_t kHeaderRoom = 4096;
  // The memory stream cannot grow, so the buffer must have its full size before saving.
  std::string file(straight.size() * (sizeof(Pixel) + 1) + kHeaderRoom, '\0');
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      straight.data(), size.x, size.y, 32, size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_RWops* stream = SDL_RWFromMem(file.data(), file.size());
  const bool saved = surface && save(surface, stream);
  // The stream's position is the number of bytes written, and has to be read before closing. A
  // failed save leaves an empty string.
  file.resize(saved ? SDL_RWtell(stream) : 0);
  SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  return file;
}

}  // namespace mm
