/*
 * Packs pictures into textures, so that many small ones share a page and each large one gets a
 * page of its own. A picture is framed with a repeated edge, given a corner on a page, and held by
 * a `Region`, which gives the space back when it is destroyed. Pages divide their height into
 * shelves and each shelf into gaps. Textures of their own are pooled: they can be reserved before
 * they are needed, are reused while spare, and are let go after enough idle sweeps.
 */
#include "engine/draw/atlas.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace mm {
namespace {

// As a fraction of the first page. Anything larger, such as a backdrop, gets a texture of its own.
constexpr Vec2 kLargestShared{0.35f, 0.13f};
// The first page holds nearly every screen. After hours of play it is full of holes too small for
// what comes, and each later page lives as long as any picture on it: so they are small, and share
// out only small pictures. Making one as large as the first would also stall a frame.
constexpr int kLaterPageDivisor = 4;
constexpr float kLargestOnLaterPage = 0.5f;
// A repeated edge around each picture keeps its neighbours out of the filter.
constexpr int kBorder = 1;
constexpr int kShelfStep = 8;
// How much larger than a picture a spare texture of its own may be.
constexpr float kMostSpareRoom = 2;
// A picture's raster may come out a pixel larger than its size at its scale, rounded.
constexpr int kReservedMargin = 2;

// Whether a spare texture of its own of that size is one for a picture that needs that room.
bool SpareFits(Vec2i size, Vec2i room) {
  // For a room of 100 by 100, a spare of 140 by 140 has 19,600 pixels and fits, while one of 150
  // by 150 has 22,500 and is too wasteful.
  return size.x >= room.x && size.y >= room.y &&
         static_cast<float>(size.x) * size.y <= kMostSpareRoom * room.x * room.y;
}

}  // namespace

void BlendPremultiplied(SDL_Texture* texture) {
  // The source colour is added whole, since its alpha is already multiplied in; only what lies
  // beneath is weakened.
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // The software renderer has no such mode; there, soft edges come out a little darker.
  if (SDL_SetTextureBlendMode(texture, premultiplied) != 0)
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

// A new page is a single empty shelf of full height, with one gap as wide as the page.
AtlasPage::AtlasPage(SDL_Renderer* renderer, Vec2i size)
    : _texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x,
                                 size.y)),
      _size(size),
      _shelves{{0, size.y, {{0, size.x}}}} {
  BlendPremultiplied(_texture);
  SDL_SetTextureScaleMode(_texture, SDL_ScaleModeLinear);
}

AtlasPage::~AtlasPage() { SDL_DestroyTexture(_texture); }

// Neighbouring gaps are joined when freed, so a shelf with nothing on it has exactly one gap of
// full width. A full shelf has no gap at all.
bool AtlasPage::IsEmpty(const Shelf& shelf) const {
  return !shelf.gaps.empty() && shelf.gaps.front().width == _size.x;
}

// Tries a shelf of about the right height first, then cuts a new one from an empty shelf, and only
// then takes any shelf that is tall enough. A picture 35 high is rounded up to 40 and accepts
// shelves up to 60 at first, which keeps low pictures from using up tall shelves.
std::optional<Vec2i> AtlasPage::Allocate(Vec2i size) {
  const int height = std::min((size.y + kShelfStep - 1) / kShelfStep * kShelfStep, _size.y);
  if (const auto corner = AllocateOnShelves(size, height * 3 / 2)) return corner;
  const auto empty = std::ranges::find_if(
      _shelves, [&](const Shelf& s) { return IsEmpty(s) && s.height > height; });
  if (empty != _shelves.end()) {
    // The remainder is built before the insertion, which may move the shelves and leave `empty`
    // dangling.
    Shelf rest{empty->y + height, empty->height - height, empty->gaps};
    empty->height = height;
    _shelves.insert(empty + 1, std::move(rest));
    return AllocateOnShelves(size, height);
  }
  return AllocateOnShelves(size, _size.y);
}

std::optional<Vec2i> AtlasPage::AllocateOnShelves(Vec2i size, int tallestShelf) {
  for (Shelf& shelf : _shelves) {
    if (shelf.height < size.y || shelf.height > tallestShelf) continue;
    const auto gap = std::ranges::find_if(shelf.gaps, [&](Gap g) { return g.width >= size.x; });
    if (gap == shelf.gaps.end()) continue;
    // The corner is read before the gap shrinks from its left end.
    const Vec2i corner(gap->x, shelf.y);
    *gap = {gap->x + size.x, gap->width - size.x};
    if (gap->width == 0) shelf.gaps.erase(gap);
    return corner;
  }
  return std::nullopt;
}

// The corner must come from `Allocate`, and the width must be the one allocated there. The
// corner's y alone identifies the shelf, as no two start at the same height.
void AtlasPage::Free(Vec2i corner, int width) {
  std::vector<Gap>& gaps = std::ranges::find(_shelves, corner.y, &Shelf::y)->gaps;
  gaps.insert(std::ranges::upper_bound(gaps, corner.x, {}, &Gap::x), {corner.x, width});
  // Joins gaps that touch, going backwards so that an erasure does not shift those still to be
  // visited. With gaps at 0 (10 wide) and 30 (70 wide), freeing 20 at 10 leaves one gap of 100.
  for (size_t i = gaps.size() - 1; i > 0; --i) {
    if (gaps[i - 1].x + gaps[i - 1].width != gaps[i].x) continue;
    gaps[i - 1].width += gaps[i].width;
    gaps.erase(gaps.begin() + i);
  }
  MergeEmptyShelves();
}

// Undoes the cuts made by `Allocate`: empty shelves that lie next to each other become one again,
// so a tall picture can fit there later.
void AtlasPage::MergeEmptyShelves() {
  for (size_t i = _shelves.size() - 1; i > 0; --i) {
    if (!IsEmpty(_shelves[i - 1]) || !IsEmpty(_shelves[i])) continue;
    _shelves[i - 1].height += _shelves[i].height;
    _shelves.erase(_shelves.begin() + i);
  }
}

void AtlasPage::Write(Vec2i corner, const Bitmap& bitmap) {
  const SDL_Rect area{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
  SDL_UpdateTexture(_texture, &area, bitmap.pixels.data(), bitmap.size.x * sizeof(Bitmap::Pixel));
}

// Rows are counted in the framed bitmap, edge included, and `last` is exclusive. A range outside
// the bitmap is clamped, and an empty one uploads nothing.
void AtlasPage::WriteRows(Vec2i corner, const Bitmap& bitmap, int first, int last) {
  first = std::clamp(first, 0, bitmap.size.y);
  last = std::clamp(last, first, bitmap.size.y);
  if (last == first) return;
  const SDL_Rect area{corner.x, corner.y + first, bitmap.size.x, last - first};
  SDL_UpdateTexture(_texture, &area, &bitmap.At(0, first), bitmap.size.x * sizeof(Bitmap::Pixel));
}

FramedBitmap::FramedBitmap(Vec2i pictureSize) : bitmap(pictureSize + 2 * kBorder) {}

FramedBitmap::FramedBitmap(const Bitmap& picture)
    : bitmap(picture.IsEmpty() ? Bitmap()
                               : picture.Cropped(Vec2i(-kBorder), picture.size + 2 * kBorder)),
      isOpaque(!picture.IsEmpty() && std::ranges::all_of(picture.pixels, [](Bitmap::Pixel pixel) {
        return pixel.a == SDL_ALPHA_OPAQUE;
      })) {}

Vec2i FramedBitmap::PictureSize() const { return IsEmpty() ? Vec2i(0) : bitmap.size - 2 * kBorder; }

// Copies whole rows into the picture from row `first` on, dropping a partial row at the end. It
// returns the framed rows that changed, in the form that `WriteRows` takes. In a picture 10 high,
// 4 rows from 0 give {0, 5}, and 4 rows from 6 give {7, 12}, each with the outer edge included.
std::pair<int, int> FramedBitmap::CopyRows(int first, std::span<const Bitmap::Pixel> rows) {
  const Vec2i size = PictureSize();
  if (size.x <= 0 || first < 0) return {0, 0};
  const int last = std::min(first + static_cast<int>(rows.size()) / size.x, size.y);
  // The alpha of the new rows is not examined, so the picture no longer counts as opaque.
  isOpaque = false;
  for (int row = first; row < last; ++row) {
    const Bitmap::Pixel* from = rows.data() + static_cast<size_t>(row - first) * size.x;
    Bitmap::Pixel* to = &bitmap.At(0, row + kBorder);
    std::fill_n(to, kBorder, from[0]);
    std::copy_n(from, size.x, to + kBorder);
    std::fill_n(to + kBorder + size.x, kBorder, from[size.x - 1]);
  }
  if (last <= first) return {0, 0};
  // The edge above the first row and below the last repeats them.
  int from = first + kBorder, to = last + kBorder;
  if (first == 0) {
    // This comes after the copying, so the repeated row already has its side edges and fills the
    // corners too.
    RepeatRow(kBorder, 0);
    from = 0;
  }
  if (last == size.y) {
    RepeatRow(to - 1, to);
    to += kBorder;
  }
  return {from, to};
}

void FramedBitmap::RepeatRow(int row, int firstEdgeRow) {
  for (int edge = firstEdgeRow; edge < firstEdgeRow + kBorder; ++edge)
    std::copy_n(&bitmap.At(0, row), bitmap.size.x, &bitmap.At(0, edge));
}

Region::Region(std::shared_ptr<AtlasPage> page, Vec2i corner, const FramedBitmap& framed)
    : _page(std::move(page)), _corner(corner), _size(framed.PictureSize()) {
  // The coordinates leave out the repeated edge, which is there for the filter alone. The first
  // point takes the bottom y and the second the top one, so the picture is flipped vertically.
  const Vec2 topLeft = Vec2(corner + kBorder) / Vec2(_page->Size());
  const Vec2 bottomRight = Vec2(corner + kBorder + _size) / Vec2(_page->Size());
  _coordinates = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
  Write(framed);
}

// The width includes both edges, to match what was allocated. The page is still held here, so it
// cannot go before its space is returned.
Region::~Region() { _page->Free(_corner, _size.x + 2 * kBorder); }

// The new bitmap must be as large as the one the region was made with, as the page writes the
// bitmap's full size and would otherwise spill over neighbours.
void Region::Write(const FramedBitmap& framed) {
  _page->Write(_corner, framed.bitmap);
  _isOpaque = framed.isOpaque;
}

void Region::WriteRows(const FramedBitmap& framed, int first, int last) {
  _page->WriteRows(_corner, framed.bitmap, first, last);
  _isOpaque = false;
}

// On a first page of 2048 by 2048, a framed picture may take up to about 716 by 266.
bool Atlas::SharesPage(Vec2i room) const {
  return Rect{{0, 0}, kLargestShared * Vec2(_pageSize)}.Contains(room);
}

std::shared_ptr<Region> Atlas::Add(const FramedBitmap& framed) {
  const Vec2i room = framed.bitmap.size;
  const bool isShared = SharesPage(room);
  // Expired pages go first, because the loop below uses each locked page without a null check.
  // Once all are gone, the next page made is a large first one again.
  std::erase_if(_pages, [](const auto& page) { return page.expired(); });
  for (size_t i = 0; isShared && i < _pages.size(); ++i) {
    const auto page = _pages[i].lock();
    if (const auto corner = page->Allocate(room))
      return std::make_shared<Region>(page, *corner, framed);
  }
  // With a first page of 2048, later ones are 512 and start only for pictures up to 256 a side. A
  // larger one that finds no room on the existing pages gets its own texture, although it could
  // have shared.
  const Vec2i laterSize = _pageSize / kLaterPageDivisor;
  const bool fitsNewPage =
      _pages.empty() || Rect{{0, 0}, kLargestOnLaterPage * Vec2(laterSize)}.Contains(room);
  const bool isOnNewPage = isShared && fitsNewPage;
  std::shared_ptr<AtlasPage> page;
  if (isOnNewPage) {
    page = std::make_shared<AtlasPage>(_renderer, _pages.empty() ? _pageSize : laterSize);
    _pages.push_back(page);
  } else {
    page = SpareOwnPage(room);
    if (!page) page = MakeOwnPage(room);
  }
  // The page is new or a fitting spare, at least as large as the room, so this allocation finds a
  // place and its result is used unchecked.
  return std::make_shared<Region>(page, *page->Allocate(room), framed);
}

bool Atlas::OwnPage::Fits(Vec2i room) const { return SpareFits(page->Size(), room); }

std::shared_ptr<AtlasPage> Atlas::SpareOwnPage(Vec2i room) {
  const auto spare = std::ranges::find_if(
      _ownPages, [&](const OwnPage& own) { return own.IsSpare() && own.Fits(room); });
  if (spare == _ownPages.end()) return nullptr;
  // A page in use again starts its idle count afresh and gives up its reservation, so that the
  // next one cannot count on it.
  spare->idleSweeps = 0;
  spare->isReserved = false;
  spare->isAhead = false;
  return spare->page;
}

Vec2i Atlas::RoomFor(Vec2 pictureSize) {
  // A picture of 100.2 by 50 gives 101 by 50, and with the edges and the margin 105 by 54.
  return Vec2i(glm::ceil(pictureSize)) + 2 * kBorder + kReservedMargin;
}

// Claims a texture for a picture that will need its own, and returns false when the picture would
// share a page instead. It looks for a spare page, then for one queued ahead, and queues a new one
// last. A firm claim is not handed out twice, while one made ahead can be turned into a firm one.
bool Atlas::Reserve(Vec2 pictureSize) {
  const Vec2i room = RoomFor(pictureSize);
  if (SharesPage(room)) return false;
  const auto spare = std::ranges::find_if(_ownPages, [&](const OwnPage& own) {
    return own.IsSpare() && (!own.isReserved || own.isAhead) && own.Fits(room);
  });
  if (spare != _ownPages.end()) {
    spare->idleSweeps = 0;
    spare->isReserved = true;
    spare->isAhead = false;
    return true;
  }
  const auto ahead = std::ranges::find_if(
      _toMake, [&](const ToMake& made) { return made.isAhead && SpareFits(made.room, room); });
  if (ahead != _toMake.end()) {
    ahead->isAhead = false;
  } else {
    _toMake.push_back({room});
  }
  return true;
}

// Queues a texture without looking for a spare one; a later `Reserve` of a fitting size takes it
// over.
void Atlas::ReserveAhead(Vec2 pictureSize) {
  const Vec2i room = RoomFor(pictureSize);
  if (!SharesPage(room)) _toMake.push_back({room, true});
}

void Atlas::ForgetToMake(Vec2i room) {
  const auto fitting = std::ranges::find_if(
      _toMake, [&](const ToMake& reserved) { return SpareFits(reserved.room, room); });
  if (fitting != _toMake.end()) _toMake.erase(fitting);
}

std::shared_ptr<AtlasPage> Atlas::MakeOwnPage(Vec2i room) {
  // The picture has come before its reserved texture was made, so that entry is dropped, or
  // `MakeReserved` would make a second one.
  ForgetToMake(room);
  const auto kept =
      std::ranges::find_if(_keptToMake, [&](Vec2i keptRoom) { return SpareFits(keptRoom, room); });
  const bool isKept = kept != _keptToMake.end();
  // A planned kept page that fits is made now at its planned size, and no longer waits for
  // `MakeKept`.
  auto page = std::make_shared<AtlasPage>(_renderer, isKept ? *kept : room);
  if (isKept) _keptToMake.erase(kept);
  _ownPages.push_back({.page = page, .isKept = isKept});
  return page;
}

void Atlas::MakeReserved() {
  for (const ToMake& made : std::exchange(_toMake, {})) {
    _ownPages.push_back({.page = std::make_shared<AtlasPage>(_renderer, made.room),
                         .isReserved = true,
                         .isAhead = made.isAhead});
  }
}

// Plans a page that `ReleaseIdle` passes over however long it lies spare.
void Atlas::KeepPageFor(Vec2 pictureSize) {
  const Vec2i room = RoomFor(pictureSize);
  if (SharesPage(room)) return;
  _keptToMake.push_back(room);
}

void Atlas::MakeKept() {
  for (const Vec2i room : std::exchange(_keptToMake, {}))
    _ownPages.push_back({.page = std::make_shared<AtlasPage>(_renderer, room), .isKept = true});
}

// One sweep: pages in use start again at zero, spare ones grow older, and those past their limit
// move to `_letGo`. Reserved pages have a limit of their own. Whatever the last sweep left in
// `_letGo` is freed at once, and reservations not yet made lapse.
void Atlas::ReleaseIdle() {
  _letGo.clear();
  _toMake.clear();
  const auto idle = std::ranges::stable_partition(_ownPages, [](OwnPage& own) {
    if (own.isKept) return true;
    own.idleSweeps = own.IsSpare() ? own.idleSweeps + 1 : 0;
    return own.idleSweeps <= (own.isReserved ? kSweepsToKeepReserved : kSweepsToKeepPages);
  });
  for (OwnPage& own : idle)
    _letGo.push_back(std::move(own.page));
  _ownPages.erase(idle.begin(), idle.end());
}

void Atlas::FreeLetGo() {
  // Frees at most one texture a call, which spreads the cost of a large sweep.
  if (!_letGo.empty()) _letGo.pop_back();
}

std::size_t Atlas::TextureBytes() {
  const auto bytesOf = [](const AtlasPage& page) {
    return static_cast<std::size_t>(page.Size().x) * page.Size().y * sizeof(Bitmap::Pixel);
  };
  std::size_t bytes = 0;
  for (const auto& weak : _pages) {
    if (const auto page = weak.lock()) bytes += bytesOf(*page);
  }
  for (const OwnPage& own : _ownPages)
    bytes += bytesOf(*own.page);
  // Pages let go still hold their textures until they are freed, so they count too.
  for (const auto& page : _letGo)
    bytes += bytesOf(*page);
  return bytes;
}

}  // namespace mm
